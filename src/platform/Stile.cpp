#include "platform/Stile.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace {

// Without a clip of its own, Qt's raster engine hands the fills and lines of a
// long scroll bar to its thread pool, in parts, and waits for every part.
// Waking the pool costs more than such a fill, and on a busy machine the paint
// waits for threads scheduled late: 10 ms and more for one list. Clipped, the
// same fills are done where they are painted. The clip is the bar's own
// rectangle, which a widget's paint is clipped to already: the pixels are the
// same.
class StileRitagliato final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex *opt, QPainter *p,
                            const QWidget *w = nullptr) const override
    {
        if (cc != CC_ScrollBar || !p) {
            QProxyStyle::drawComplexControl(cc, opt, p, w);
            return;
        }
        p->save();
        p->setClipRect(opt->rect, Qt::IntersectClip);
        QProxyStyle::drawComplexControl(cc, opt, p, w);
        p->restore();
    }
};

} // namespace

QStyle *StileProgramma(QStyle *base)
{
    // The style the application runs with ("-style", QT_STYLE_OVERRIDE or the platform's).
    if (!base && qApp)
        base = QStyleFactory::create(QApplication::style()->name());
    return new StileRitagliato(base);
}
