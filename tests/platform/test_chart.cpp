/*
 * Checks a chart's stored points, the colours it paints and the number of print runs it counts.
 * The painting test renders into an in-memory image and keeps only the set of distinct pixel
 * colours, so it proves that a colour appears somewhere, not where or in what shape. Printing runs
 * against the fixture's scripted ui(), whose output path and answers have to be set before
 * StampaGrafico is called.
 */
#include "platform/Chart.h"
#include "support/ScriptedUi.h"
#include "support/TestEnv.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSet>

namespace {

class ChartTest : public TestEnv {
protected:
    // The colours of the pixels the chart paints into a 945 x 486 image.
    static QSet<QRgb> Colori(const TChart &c)
    {
        QImage img(945, 486, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; filling it keeps stray colours out of the set.
        // Black itself may come from here, so finding it proves nothing about the chart.
        img.fill(Qt::black);
        QPainter p(&img);
        c.Disegna(p, QRectF(0, 0, 945, 486));
        p.end();
        QSet<QRgb> colori;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                colori.insert(img.pixel(x, y));
        return colori;
    }
};

} // namespace

TEST_F(ChartTest, PointsKeepTheirOrderAndSurviveTypeChanges)
{
    TChart c;
    c.Add(30, QStringLiteral("Gennaio"), QColor(0xFF, 0x00, 0x00));
    c.Add(10, QStringLiteral("Febbraio"), QColor(0x00, 0x00, 0xFF));
    c.Add(0, QStringLiteral("Marzo"), QColor(0x00, 0xFF, 0x00));
    c.Add(20, QStringLiteral("Aprile"), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(c.Tipo(), TChart::TipoSerie::Barre);
    // Torta comes twice so that setting the type already in force is covered too.
    for (const auto tipo : {TChart::TipoSerie::Torta, TChart::TipoSerie::Torta, TChart::TipoSerie::Barre}) {
        c.SetTipo(tipo);
        EXPECT_EQ(c.Tipo(), tipo);
        ASSERT_EQ(c.Count(), 4);
        EXPECT_EQ(c.Point(0).etichetta, QStringLiteral("Gennaio"));
        EXPECT_EQ(c.Point(1).valore, 10.0);
        EXPECT_EQ(c.Point(3).colore, QColor(0xFF, 0xFF, 0x00));
    }
    c.Clear();
    EXPECT_EQ(c.Count(), 0);
}

TEST_F(ChartTest, BarsAndPieShowTheColourOfEveryPointWithAValue)
{
    TChart c;
    c.sfondo = QColor(0xF3, 0xF7, 0xFB);
    const QColor colori[] = {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xFF), QColor(0x80, 0x00, 0x00)};
    c.Add(300, QStringLiteral("Gennaio"), colori[0]);
    c.Add(100, QStringLiteral("Febbraio"), colori[1]);
    // The zero point is added but its colour is not checked: the loop below stops at the first
    // two.
    c.Add(0, QStringLiteral("Marzo"), colori[2]);
    for (const auto tipo : {TChart::TipoSerie::Barre, TChart::TipoSerie::Torta}) {
        c.SetTipo(tipo);
        const QSet<QRgb> visti = Colori(c);
        EXPECT_TRUE(visti.contains(c.sfondo.rgba()));
        // Bars or slices in their colour, with a darker shade for the depth.
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(visti.contains(colori[i].rgba())) << int(tipo) << " " << i;
            // Either shade passes for either type; darker(125) takes pure red from 255 down to
            // 204.
            EXPECT_TRUE(visti.contains(colori[i].darker(125).rgba()) || visti.contains(colori[i].darker(135).rgba()))
                << int(tipo) << " " << i;
        }
    }
}

TEST_F(ChartTest, PrintMakesOneRunPerCopy)
{
    TChart c;
    c.resize(945, 486);
    c.titolo = QStringLiteral("Grafici statistici fatturato");
    c.Add(5, QStringLiteral("Gennaio"), Qt::red);
    ui().printOutput = path(QStringLiteral("grafico.pdf"));
    EXPECT_EQ(StampaGrafico(c, 3, nullptr), EsitoStampaGrafico::Stampato);
    EXPECT_EQ(c.Stampe(), 3);
    EXPECT_TRUE(PdfText(ui().printOutput).contains(QStringLiteral("statistici fatturato")));
    ui().printAnswers = {false};
    EXPECT_EQ(StampaGrafico(c, 2, nullptr), EsitoStampaGrafico::Annullato);
    // Still 3, not 5: a cancelled print adds no runs.
    EXPECT_EQ(c.Stampe(), 3);
}
