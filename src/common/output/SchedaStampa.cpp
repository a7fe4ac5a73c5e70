/*
 * Lays out, fills and outputs a one-page record sheet. CreaScheda places the objects by name at
 * positions in millimetres; CompilaScheda later finds them by the same names and replaces their
 * texts, so it needs a report that CreaScheda made with enough rows. The filled report then goes
 * to the printer, the preview or a PDF file, and a failed print or export ends in a message box.
 */
#include "common/output/SchedaStampa.h"
#include "common/storage/AppDir.h"
#include "common/controls/Artwork.h"
#include "common/text/Date.h"
#include "common/storage/Record.h"
#include "platform/Ui.h"

#include <QDateTime>
#include <QPrinter>

namespace {

// Report units are 96 to the inch and an inch is 25.4 mm, so 10 mm make about 37.8 units.
constexpr double kUnitsPerMm = 96.0 / 25.4;
const QColor kArancioScuro(0xFF, 0x8C, 0x00);
const QColor kVerdeAcqua(0x00, 0x80, 0x80);

TfrxObject *testo(TfrxBand *band, const QString &name, const QRectF &rect, const QString &text,
                  int punti, const QColor &colore, const QColor &sfondo, Qt::Alignment align)
{
    TfrxObject *o = band->AddText(name, rect, text, QFont(QStringLiteral("Arial"), punti));
    o->color = colore;
    o->fill = sfondo;
    o->align = align;
    return o;
}

// The report must already hold an object of this name, because the result of the search is used
// directly.
void imposta(TfrxReport &rep, const QString &name, const QString &text)
{
    rep.FindObject(name)->text = text;
}

} // namespace

QRectF RettangoloMm(double left, double top, double width, double height)
{
    return QRectF(left * kUnitsPerMm, top * kUnitsPerMm, width * kUnitsPerMm, height * kUnitsPerMm);
}

TfrxObject *TestoMm(TfrxBand *band, const QString &nome, double x, double y, double w, double h, double punti,
                    const QString &testo, Qt::Alignment align)
{
    QFont f(QStringLiteral("Arial"));
    // Keeps fractions of a point, which the whole-number size of the QFont constructor used in
    // testo() cannot carry.
    f.setPointSizeF(punti);
    TfrxObject *o = band->AddText(nome, RettangoloMm(x, y, w, h), testo, f);
    o->align = align;
    return o;
}

std::unique_ptr<TfrxReport> CreaScheda(int righe)
{
    auto rep = std::make_unique<TfrxReport>();
    rep->name = QStringLiteral("Scheda informativa");
    rep->SetOrientation(QPageLayout::Portrait);
    // Ten millimetres off each side of an A4 sheet leave 190 by 277: hence the band height of 277
    // below, and rows that end at 188 (60 + 128).
    rep->SetMargins(10, 10, 10, 10);
    // No bands on the sheet: everything stands on one page-high band.
    TfrxBand *pagina = rep->AddBand(TfrxBand::Type::ReportTitle, QStringLiteral("Page1"), 277 * kUnitsPerMm);

    pagina->AddPicture(QStringLiteral("imgLogo"), RettangoloMm(3, 3, 17, 13),
                       GlifoPixmap(Glifo::Documento, 96, kArancioScuro).toImage());
    testo(pagina, QStringLiteral("txtTitolo"), RettangoloMm(23, 3, 165, 9), QStringLiteral("Titolo Scheda"),
          16, Qt::white, kArancioScuro, Qt::AlignCenter);
    pagina->AddLine(QStringLiteral("linSepara01"), RettangoloMm(23, 16, 165, 0), 0.5);
    for (int k = 1; k <= righe; ++k) {
        // Row 1 starts at 24 mm and row 24 at 254, ending at 260, clear of the line at 265. A 25th
        // row would start at 264 and run across that line.
        const double top = 24 + 10 * (k - 1);
        const QString design = QStringLiteral("Campo %1").arg(k);
        // CompilaScheda builds the same two names with k counted from 1; a change to the prefixes
        // or the numbering has to be made in both places.
        testo(pagina, NomeNumerato("titCampo", k), RettangoloMm(3, top, 52, 6), design, 9, Qt::white,
              kVerdeAcqua, Qt::AlignLeft | Qt::AlignVCenter);
        testo(pagina, NomeNumerato("txtCampo", k), RettangoloMm(60, top, 128, 6), design, 10, Qt::black,
              QColor(), Qt::AlignLeft | Qt::AlignVCenter);
    }
    pagina->AddLine(QStringLiteral("linSepara02"), RettangoloMm(3, 265, 185, 0), 0.5);
    testo(pagina, QStringLiteral("txtCalce"), RettangoloMm(3, 269, 185, 6), QStringLiteral("Termine scheda"),
          10, Qt::white, kArancioScuro, Qt::AlignCenter);
    return rep;
}

void CompilaScheda(TfrxReport &rep, const QString &titolo, const std::vector<RigaScheda> &righe)
{
    rep.SetOrientation(QPageLayout::Portrait);
    imposta(rep, QStringLiteral("txtTitolo"), titolo);
    // The rows given decide how far this goes. More of them than CreaScheda was asked for would
    // look up names the sheet lacks; with fewer, the remaining rows keep their texts, so three
    // rows on a new sheet leave "Campo 4" and those after it in place.
    for (int k = 1; k <= int(righe.size()); ++k) {
        imposta(rep, NomeNumerato("titCampo", k), righe[size_t(k - 1)].titolo);
        imposta(rep, NomeNumerato("txtCampo", k), righe[size_t(k - 1)].valore);
    }
    // One reading of the clock serves both date and time, so the two agree even when the sheet is
    // filled around midnight.
    const QDateTime adesso = QDateTime::currentDateTime();
    imposta(rep, QStringLiteral("txtCalce"),
            QStringLiteral("Stampa eseguita in data ") + DataInTesto(adesso.date())
                + QStringLiteral(" alle ore ") + OraInTesto(adesso.time()));
}

TPdfInfo InfoScheda()
{
    const QString scheda = QStringLiteral("Scheda informativa");
    const QString autore = QStringLiteral("Quorvane Software");
    return {scheda, scheda, autore, autore};
}

QString ErroreStampaScheda()
{
    return QStringLiteral("Attenzione: il sistema non permette di stampare la scheda.\n\r\n\r"
                          "Accertarsi che la stampante sia pronta.");
}

QString ErroreStampaElenco()
{
    return QStringLiteral("Attenzione: il sistema non permette di stampare il riepilogo.\n\r\n\r"
                          "Accertarsi che la stampante sia pronta.");
}

QString ErrorePdfScheda()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare la scheda in PDF.\n\r\n\r"
                          "Accertarsi che il file PDF non sia già aperto.");
}

bool StampaOAvvisa(TfrxReport &rep, QWidget *owner, const QString &errore)
{
    // A cancelled dialog says nothing; a failed print is reported.
    if (rep.Print(owner) != TfrxReport::PrintOutcome::Failed)
        return true;
    MessageDlg(errore, TMsgDlgType::mtError, mbOK);
    return false;
}

// The result can be dropped, as StampaOAvvisa has already shown the error.
void StampaScheda(TfrxReport &rep, QWidget *owner) { StampaOAvvisa(rep, owner, ErroreStampaScheda()); }

void AnteprimaScheda(TfrxReport &rep, QWidget *owner) { rep.Preview(owner); }

bool PdfScheda(const TfrxReport &rep, const QString &nomeFile)
{
    // A No to opening the file still counts as success; mrNone stands for a file that was not
    // written.
    return EsportaPdf(rep, nomeFile, InfoScheda()) != mrNone;
}

int EsportaPdf(const TfrxReport &rep, const QString &nomeFile, const TPdfInfo &info)
{
    // AppDir() ends with a slash, so the file name is appended as it is.
    const QString target = AppDir() + nomeFile;
    if (!rep.ExportPdf(target, info)) {
        MessageDlg(ErrorePdfScheda(), TMsgDlgType::mtError, mbOK);
        return mrNone;
    }
    const int risposta = MessageDlg(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                                   "Si vuole aprire il file?"),
                                    TMsgDlgType::mtConfirmation, mbYes | mbNo);
    // Any answer other than mrNo opens the file, and the answer goes back to the caller either
    // way.
    if (risposta != mrNo)
        TMisc::Open(u'"' + target + u'"');
    return risposta;
}
