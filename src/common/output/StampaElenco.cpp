/*
 * Builds and fills a landscape list report of three bands: a title, one text object that holds all
 * the lines, and a closing note. CreaReportElenco gives the objects and bands their names;
 * PreparaElenco finds them by those names, sets the texts and stretches the body to the number of
 * lines, so it has to run before the report is printed.
 */
#include "common/output/StampaElenco.h"
#include "common/controls/Attesa.h"
#include "common/text/Date.h"

#include <QDateTime>

namespace {

// The height of one body line in report units, about 3.4 mm. The text and its band are both sized
// from it, so it has to suit the body font.
constexpr double kAltezzaRiga = 12.822;
const QColor kGrigioArdesia(0x70, 0x80, 0x90);

} // namespace

std::unique_ptr<TfrxReport> CreaReportElenco(const QString &nome)
{
    auto r = std::make_unique<TfrxReport>();
    r->name = nome;
    r->SetOrientation(QPageLayout::Landscape);
    r->SetMargins(10, 10, 10, 10);
    // A landscape A4 page is 297 mm wide; less two margins of 10 that is 277, or about 1047 units.
    const double larghezza = 277 * 96 / 25.4;

    auto *testata = r->AddBand(TfrxBand::Type::ReportTitle, QStringLiteral("ReportTitle"), 30.24);
    QFont titolo(QStringLiteral("Verdana"), 9, QFont::Bold);
    auto *t = testata->AddText(QStringLiteral("txtTitolo"), QRectF(0, 0, larghezza, 22.68),
                               QStringLiteral("Riepilogo"), titolo);
    t->fill = kGrigioArdesia;
    t->color = Qt::white;
    t->align = Qt::AlignCenter;

    auto *corpo = r->AddBand(TfrxBand::Type::MasterData, QStringLiteral("MasterData"), kAltezzaRiga + 10);
    // The whole list is a single text, so a long one can run over several pages only if its band
    // may be split.
    corpo->allowSplit = true;
    auto *b = corpo->AddText(QStringLiteral("txtRiepilogo"), QRectF(0, 0, larghezza, kAltezzaRiga), QString(),
                             QFont(QStringLiteral("Courier New"), 8));
    // Where Courier New is missing, a monospaced face whose lines fit 12.822 units.
    b->font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                         QStringLiteral("DejaVu Sans Mono")});

    // Printed once, after the body, with at least its last line.
    auto *piede = r->AddBand(TfrxBand::Type::MasterData, QStringLiteral("Footer"), 26.46);
    piede->keepWithPrevious = true;
    auto *p = piede->AddText(QStringLiteral("txtPagina"), QRectF(0, 7.56, larghezza, 18.9),
                             QStringLiteral("Stampa eseguita in data [DATE]"),
                             QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
    p->fill = kGrigioArdesia;
    p->color = Qt::white;
    p->align = Qt::AlignCenter;
    return r;
}

void PreparaElenco(TfrxReport &report, const QString &titolo, const QStringList &righe, PiedeElenco piede)
{
    const CursoreAttesa attesa;
    report.FindObject(QStringLiteral("txtTitolo"))->text = titolo;
    TfrxObject *corpo = report.FindObject(QStringLiteral("txtRiepilogo"));
    corpo->SetLines(righe);
    // For 100 lines the text is 1282.2 units high and its band 1292.2, about 342 mm, more than one
    // landscape page. An empty list leaves a band of 10.
    corpo->rect.setHeight(righe.size() * kAltezzaRiga);
    report.FindBand(QStringLiteral("MasterData"))->height = corpo->rect.height() + 10;
    const QDateTime adesso = QDateTime::currentDateTime();
    QString pagina = QStringLiteral("Stampa eseguita in data ") + DataInTesto(adesso.date());
    if (piede == PiedeElenco::DataOra)
        pagina += QStringLiteral(" alle ore ") + OraInTesto(adesso.time());
    report.FindObject(QStringLiteral("txtPagina"))->text = pagina;
}
