/*
 * Draws the yearly planner sheet and fills it from the planner form. CreaReportPlanning places
 * named objects on one band, and CompilaReportPlanning finds them again by those names, so a name
 * changed in one must change in the other. TFinestraPlanning creates the template once and keeps
 * it; each call of Compila writes the current planner over the previous texts.
 */
#include "planner/SchedaPlanning.h"
#include "common/text/Date.h"
#include "common/output/SchedaStampa.h"
#include "common/text/Testo.h"
#include "planner/GiorniPlanner.h"
#include "planner/Planning.h"

#include <QDateTime>

namespace {

const QColor kBeige(0xF5, 0xF5, 0xDC);
const QColor kAzzurroAcciaio(0xB0, 0xC4, 0xDE);
const QColor kOro(0xFF, 0xD7, 0x00);

// A rectangle: the thin outline and its fill (an invalid colour: none).
void Rettangolo(TfrxBand *pagina, const QString &nome, double x, double y, double w, double h,
                const QColor &fill = QColor())
{
    pagina->AddFrame(nome, RettangoloMm(x, y, w, h), fill);
}

TfrxObject *Testo(TfrxBand *pagina, const QString &nome, double x, double y, double w, double h, int punti,
                  Qt::Alignment align, const QString &testo)
{
    return TestoMm(pagina, nome, x, y, w, h, punti, testo, align);
}

QString Nome(const char *prefisso, int n) { return QString::fromLatin1(prefisso) + QString::number(n); }

// The name must be one that CreaReportPlanning gave to an object, because the result of FindObject
// is used without a check.
void Imposta(TfrxReport &rep, const QString &nome, const QString &testo) { rep.FindObject(nome)->text = testo; }

} // namespace

std::unique_ptr<TfrxReport> CreaReportPlanning()
{
    auto rep = std::make_unique<TfrxReport>();
    rep->name = QStringLiteral("Planning Annuale");
    rep->SetOrientation(QPageLayout::Landscape);
    // Margins of 10 mm leave 277 x 190 mm of an A4 landscape page: the wide frames end at 1 + 276
    // = 277, and the band is 190 high.
    rep->SetMargins(10, 10, 10, 10);
    // No bands on the sheet: everything stands on one band as high as the page.
    TfrxBand *p = rep->AddBand(TfrxBand::Type::ReportTitle, QStringLiteral("Page1"), RettangoloMm(0, 0, 0, 190).height());
    const Qt::Alignment sinistra = Qt::AlignLeft | Qt::AlignVCenter;

    // Month rows: rectangles Shape3, Shape4, Shape6 ... Shape15 and labels Memo1 ... Memo4, Memo6 ... Memo13.
    auto numeroRiga = [](int m, int primo) { return m < 2 ? primo + m : primo + m + 1; };
    // Number 5 is skipped because Shape5 belongs to the vehicle block below. Row m starts at 12 +
    // 6 * m, so December (m = 11) runs from 78 to 84.
    for (int m = 0; m < 12; ++m)
        Rettangolo(p, Nome("Shape", numeroRiga(m, 3)), 1, 12 + 6 * m, 276, 6, m % 2 == 0 ? kBeige : QColor());
    Rettangolo(p, QStringLiteral("Shape1"), 1, 1, 276, 5.8, kAzzurroAcciaio);
    Testo(p, QStringLiteral("txtTitolo"), 2, 2, 274, 4.2, 9, Qt::AlignCenter, QStringLiteral("PLANNER ANNUALE PRENOTAZIONI"));
    Rettangolo(p, QStringLiteral("Shape2"), 1, 7, 276, 4.6);
    Rettangolo(p, QStringLiteral("Shape23"), 1, 120, 276, 5.8, kOro);
    Testo(p, QStringLiteral("txtCalce"), 2, 121, 274, 4.2, 8, Qt::AlignCenter, QStringLiteral("Data e ora stampa"));
    for (int m = 0; m < 12; ++m)
        Testo(p, Nome("Memo", m < 4 ? m + 1 : m + 2), 2, 12.8 + 6 * m, 27, 4.4, 9, sinistra,
              UpperAZ(NomeMese(m + 1)) + u':');
    // Line k is the left edge of day k + 1, from the top of the heading at 7 down to 84, the
    // bottom of December. The last line is at 270 and the frame ends at 277, so day 31 has 7 mm
    // where the others have 8.
    for (int k = 0; k <= 30; ++k)
        p->AddLine(Nome("Line", k + 1), RettangoloMm(30 + 8 * k, 7, 0, 77));
    // The box for day 31 is narrower to stay inside that last column: it starts at 271 and ends at
    // 276.6.
    for (int d = 1; d <= 31; ++d)
        Testo(p, QStringLiteral("tit_%1").arg(d, 2, 10, QLatin1Char('0')), 31 + 8 * (d - 1), 8, d == 31 ? 5.6 : 6, 3.5,
              7, Qt::AlignCenter, QString::number(d));

    // The vehicle block: caption, then value, on three rows.
    struct Riga { const char *sfondo, *etichetta, *riquadro, *valore, *testo; double y, larghezza; };
    const Riga righe[] = {
        {"Shape5", "Memo14", "Shape16", "txtVeicolo", "Veicolo:", 89, 118},
        {"Shape17", "Memo16", "Shape18", "txtModello", "Modello:", 97, 118},
        {"Shape19", "Memo15", "Shape20", "txtTarga", "Targa:", 105, 37},
    };
    for (const Riga &r : righe) {
        Rettangolo(p, QLatin1String(r.sfondo), 1, r.y, 29, 6, kBeige);
        Testo(p, QLatin1String(r.etichetta), 2, r.y + 0.7, 27, 4.4, 9, sinistra, QLatin1String(r.testo));
        Rettangolo(p, QLatin1String(r.riquadro), 32, r.y, r.larghezza, 6, Qt::white);
        // The value starts empty and is written at each fill. Its box begins 1 mm inside the frame
        // and is 2 mm narrower, which leaves 1 mm on either side.
        Testo(p, QLatin1String(r.valore), 33, r.y + 0.7, r.larghezza - 2, 4.4, 9, sinistra, QString());
    }

    // A cell for every day of a leap year: none for 30 February or 31 April.
    for (const GiornoPlanner &g : GiorniPlanner())
        Testo(p, QStringLiteral("txt") + g.suffisso, 31 + 8 * (g.giorno - 1), 13 + 6 * (g.mese - 1),
              g.giorno == 31 ? 5.2 : 6, 4.4, 9, Qt::AlignCenter, QStringLiteral("X"));
    return rep;
}

void CompilaReportPlanning(TfrxReport &rep, const TfrmPlanning &planning)
{
    rep.SetOrientation(QPageLayout::Landscape);
    Imposta(rep, QStringLiteral("txtTitolo"), QStringLiteral("PLANNER PRENOTAZIONI ANNO ") + Trim(planning.txtAnno->text()));
    Imposta(rep, QStringLiteral("txtVeicolo"), Trim(planning.txtVeicolo->text()));
    Imposta(rep, QStringLiteral("txtModello"), Trim(planning.txtMarca->text()) + u' ' + Trim(planning.txtModello->text()));
    Imposta(rep, QStringLiteral("txtTarga"), Trim(planning.txtTarga->text()));
    const auto &giorni = GiorniPlanner();
    // occ follows the order of GiorniPlanner(), so one index gives both the cell and its picture.
    // isHidden() tells whether the picture itself was hidden, even while the planner form is not
    // on screen; isVisible() would then be false for every day. Free days are written too, to
    // clear the X of the template or of an earlier fill.
    for (std::size_t i = 0; i < giorni.size(); ++i)
        Imposta(rep, QStringLiteral("txt") + giorni[i].suffisso,
                planning.occ[i]->isHidden() ? QStringLiteral(" ") : QStringLiteral("X"));
    // The clock is read once, so date and time belong together even when printing around midnight.
    const QDateTime adesso = QDateTime::currentDateTime();
    Imposta(rep, QStringLiteral("txtCalce"), QStringLiteral("Stampa eseguita in data ") + DataInTesto(adesso.date())
                                                 + QStringLiteral(" alle ore ") + OraInTesto(adesso.time()));
}

TFinestraPlanning::TFinestraPlanning(const QString &caption, const QString &conferma, QWidget *owner)
    : TFinestraStampa(caption, conferma, owner), repDocumento(CreaReportPlanning())
{
}

// Print or preview only when this returns true: a template never filled still has an X on every
// day.
bool TFinestraPlanning::Compila()
{
    if (!frmPlanning)
        return false;
    CompilaReportPlanning(*repDocumento, *frmPlanning);
    return true;
}
