/*
 * Exports a grid as an HTML table in Windows-1252 that Excel opens as a worksheet. EsportaGriglia
 * asks for consent, collects the cell texts with RigheGriglia, has FoglioXls build the whole file
 * in memory, writes it and offers to open it. Text from outside goes through TestoCella, which
 * escapes markup and characters the encoding lacks.
 */
#include "common/FoglioXls.h"
#include "common/AppDir.h"
#include "common/Cp1252.h"
#include "common/Testo.h"
#include "platform/FileIo.h"
#include "platform/Ui.h"

#include <QTableWidget>

namespace {

// The charset declared here must match the ToCp1252 conversion at the end of FoglioXls. The text
// stops inside the sheet name element, where FoglioXls inserts the escaped name.
const QString kTesta = QStringLiteral(
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>");

const QString kDopoNome = QStringLiteral(
    "</x:Name>"
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>");

const QString kCoda = QStringLiteral("</table></body></html>");

// Text format for Excel (mso-number-format) and for Calc (sdnum).
const QString kCellaDati = QStringLiteral(
    "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">");

void riferimento(QString &out, uint code)
{
    out += QStringLiteral("&#");
    out += QString::number(code);
    out += u';';
}

} // namespace

QString TestoCella(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    // Starts null, so a blank at the very beginning is written as it is.
    QChar prima;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u' ':
            // Only the blanks after the first in a run become references: "a", two blanks and "b"
            // give "a &#32;b".
            if (prima == u' ')
                riferimento(out, 32);
            else
                out += c;
            break;
        default:
            // A character beyond U+FFFF takes two QChars and must become one reference: U+1F600
            // gives &#128512;. The extra step of i skips its second half.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                riferimento(out, QChar::surrogateToUcs4(c, text.at(i + 1)));
                ++i;
            } else if (c.unicode() < 32 || (c.unicode() >= 0x80 && !FitsCp1252(QString(c)))) {
                riferimento(out, c.unicode());
            } else {
                out += c;
            }
        }
        prima = c;
    }
    return out;
}

QByteArray FoglioXls(const QString &foglio, const std::vector<ColonnaXls> &colonne,
                     const std::vector<QStringList> &righe)
{
    QString html;
    // Only an estimate to limit reallocations; longer text still fits.
    html.reserve(2048 + qsizetype(righe.size()) * qsizetype(colonne.size()) * 100);
    html += kTesta;
    html += TestoCella(foglio);
    html += kDopoNome;
    html += QStringLiteral("<tr>");
    for (const auto &c : colonne) {
        html += QStringLiteral("<td style=\"text-align: left; font-weight: bold;\" width=");
        html += QString::number(c.larghezza);
        html += u'>';
        html += TestoCella(c.intestazione);
        html += QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr>");
    for (const QStringList &riga : righe) {
        html += QStringLiteral("<tr>");
        // Counts by the columns, not by the row, so each row has as many cells as the heading; a
        // short row is completed with empty ones.
        for (qsizetype k = 0; k < qsizetype(colonne.size()); ++k) {
            html += kCellaDati;
            html += TestoCella(Trim(riga.value(k)));
            html += QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += kCoda;
    // Every character left fits Windows-1252: the others became references.
    return ToCp1252(html);
}

std::vector<QStringList> RigheGriglia(const QTableWidget *grid, int colonne)
{
    std::vector<QStringList> righe(size_t(grid->rowCount()));
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList &riga = righe[size_t(r)];
        riga.reserve(colonne);
        // Starts at 1 to leave out the row number, so grid column 1 becomes riga[0], under the
        // first title.
        for (int c = 1; c <= colonne; ++c) {
            const QTableWidgetItem *it = grid->item(r, c);
            // A cell never filled has no item; an empty text keeps the later ones in their
            // columns.
            riga << (it ? it->text() : QString());
        }
    }
    return righe;
}

QString DomandaEsportazione()
{
    return QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda "
                          "del numero di schede presenti in archivio.\r\n\r\n"
                          "Si vuole esportare i dati adesso?");
}

QString EsportazioneRiuscita()
{
    return QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                          "Si vuole aprire il file di Excel?");
}

QString ErroreEsportazione()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                          "Accertarsi che il file di Excel non sia già aperto.");
}

bool EsportaGriglia(const QTableWidget *grid, const QString &nomeFile, const QString &foglio,
                    const std::vector<ColonnaXls> &colonne)
{
    // Asked before any work, so any answer but yes leaves an existing export untouched.
    if (MessageDlg(DomandaEsportazione(), TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return false;
    const QString percorso = AppDir() + nomeFile;
    const QByteArray file = FoglioXls(foglio, colonne, RigheGriglia(grid, int(colonne.size())));
    if (!WriteFileAtomic(percorso, file)) {
        ShowMessage(ErroreEsportazione());
        return false;
    }
    if (MessageDlg(EsportazioneRiuscita(), TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrNo)
        TMisc::Open(u'"' + percorso + u'"');
    // True means the file was written, whether or not the user chose to open it.
    return true;
}
