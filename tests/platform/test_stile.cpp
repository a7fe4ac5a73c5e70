#include "platform/Stile.h"
#include "support/TestEnv.h"

#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace {

struct CasoBarra {
    Qt::Orientation verso;
    QSize misura;
    int valore;
    bool attiva;
    qreal scala;
};

// The scroll bar as it paints itself in the style, into an image of the given
// scale, at a place inside it, over a background it may leave showing.
QImage Dipinta(QStyle *stile, const CasoBarra &c, QColor sfondo)
{
    QScrollBar barra(c.verso);
    barra.setStyle(stile);
    barra.setRange(0, 5000);
    barra.setPageStep(40);
    barra.setValue(c.valore);
    barra.setEnabled(c.attiva);
    barra.resize(c.misura);
    QImage img((c.misura + QSize(14, 10)) * c.scala, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(c.scala);
    img.fill(sfondo);
    barra.render(&img, QPoint(7, 5));
    return img;
}

} // namespace

// A scroll bar of any length, either way, in any state and scale, looks to the
// pixel as the style it stands on paints it.
TEST(Stile, ScrollBarsLookAsTheirStylePaintsThem)
{
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> programma(StileProgramma(QStyleFactory::create(QStringLiteral("Fusion"))));
    const CasoBarra casi[] = {
        {Qt::Vertical, {16, 529}, 0, true, 1},
        {Qt::Vertical, {16, 529}, 2500, true, 1},
        {Qt::Vertical, {16, 529}, 5000, false, 1},
        {Qt::Vertical, {40, 64}, 10, true, 1},
        {Qt::Vertical, {16, 300}, 3000, true, 2},
        {Qt::Horizontal, {785, 14}, 1234, true, 1},
        {Qt::Horizontal, {785, 14}, 0, false, 1},
        {Qt::Horizontal, {130, 14}, 5000, true, 1},
        {Qt::Horizontal, {401, 16}, 777, true, 1.5},
    };
    for (const CasoBarra &c : casi)
        for (const QColor sfondo : {QColor(Qt::magenta), QColor(Qt::white)}) {
            SCOPED_TRACE(testing::Message() << (c.verso == Qt::Vertical ? "verticale " : "orizzontale ")
                                            << c.misura.width() << "x" << c.misura.height() << " valore "
                                            << c.valore << " scala " << c.scala);
            const QImage attesa = Dipinta(base.get(), c, sfondo);
            EXPECT_TRUE(attesa == Dipinta(programma.get(), c, sfondo));
            // The bar was painted where it lies, and the background left around it.
            EXPECT_NE(attesa.pixel(QPoint(7 + c.misura.width() / 2, 5 + c.misura.height() / 2) * c.scala),
                      sfondo.rgb());
            EXPECT_EQ(attesa.pixel(0, 0), sfondo.rgb());
        }
}
