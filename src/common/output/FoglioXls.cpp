/*
 * Writes a table of texts as an HTML page in Windows-1252 that spreadsheet programs open as a
 * workbook. The page is appended strictly in order: testa writes the opening, the sheet name and
 * the header row, riga writes each data row, and kCoda closes the table. FoglioXls builds it in
 * memory from string lists, while ScriviFoglioXls sends the rows of a grid's table to disk in
 * blocks; EsportaGriglia puts the questions and messages around the latter. Texts pass through one
 * of two cella overloads, which must keep giving the same bytes for the same text.
 */
#include "common/output/FoglioXls.h"
#include "common/storage/AppDir.h"
#include "common/controls/Attesa.h"
#include "common/text/Testo.h"
#include "common/text/Cp1252.h"
#include "common/output/Griglia.h"
#include "platform/system/FileIo.h"
#include "platform/Ui.h"

#include <array>
#include <cstring>

namespace {

// This piece stops inside the sheet name element, so the name must follow at once and kDopoNome
// must close it. The charset declared here has to stay the encoding that cella writes.
constexpr char kTesta[] = (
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

constexpr char kDopoNome[] = (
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

constexpr char kCoda[] = ("</table></body></html>");

// Text format for Excel (mso-number-format) and for Calc (sdnum).
constexpr char kCellaDati[] = (
    "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">");
// Calc reads the alignment from the attribute, Excel from the style.
constexpr char kCellaDestra[] = (
    "<td align=right style=\"text-align: right; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">");

// Writes into a reserved stretch of the buffer; at most ten bytes a character.
char *riferimento(char *p, uint code)
{
    // Ten digits hold any 32-bit value. The digits come out lowest first and are copied back in
    // reverse: 955 is stored as 5, 5, 9 and written as 955. The do loop gives code 0 its one
    // digit. The highest Unicode character, 1114111, takes seven digits and three signs, the ten
    // bytes a caller has to reserve.
    char cifre[10];
    int n = 0;
    do {
        cifre[n++] = char('0' + code % 10);
        code /= 10;
    } while (code);
    *p++ = '&';
    *p++ = '#';
    while (n)
        *p++ = cifre[--n];
    *p++ = ';';
    return p;
}

char *letterale(char *p, const char *testo, size_t n)
{
    // The count n is given by hand at each call and must be the literal's length without its
    // closing zero. The result is the next free position.
    std::memcpy(p, testo, n);
    return p + n;
}

// Appends the cell text escaped and encoded, in one pass.
void cella(QByteArray &out, QStringView text)
{
    // Room for the worst case is made first, then the buffer is cut to what was written: "a<b"
    // reserves 30 bytes and keeps 6. The pointers are taken after the resize because it may move
    // the data.
    const qsizetype at = out.size();
    out.resize(at + text.size() * 10);
    char *const inizio = out.data();
    char *p = inizio + at;
    const char16_t *s = text.utf16();
    const qsizetype n = text.size();
    char16_t prima = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        switch (c) {
        case u'&': p = letterale(p, "&amp;", 5); break;
        case u'<': p = letterale(p, "&lt;", 4); break;
        case u'>': p = letterale(p, "&gt;", 4); break;
        case u'"': p = letterale(p, "&quot;", 6); break;
        case u' ':
            // The test looks at the previous source character, not at what was written for it, so
            // in a run of three blanks the second and the third both become references.
            if (prima == u' ')
                p = riferimento(p, 32);
            else
                *p++ = ' ';
            break;
        default:
            if (c < 32) {
                p = riferimento(p, c);
            } else if (c < 0x80) {
                *p++ = char(c);
            } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
                // The two halves of a surrogate pair make one reference, and the low half is
                // skipped. U+1F600 becomes reference 128512, nine bytes out of the twenty reserved
                // for the pair.
                p = riferimento(p, QChar::surrogateToUcs4(c, s[i + 1]));
                ++i;
            } else {
                // A negative result means that Windows-1252 has no byte for the character: the
                // euro sign is written as one byte, a Greek lambda as reference 955.
                const int b = Cp1252Byte(c);
                if (b < 0)
                    p = riferimento(p, c);
                else
                    *p++ = char(b);
            }
        }
        prima = c;
    }
    out.resize(p - inizio);
}

// The bytes written as a reference to their character: the controls, and the
// five bytes without a character (they decode to the control of their code).
const std::array<bool, 256> kComeRiferimento = [] {
    std::array<bool, 256> t{};
    // A byte may stand as it is when decoding and encoding it gives it back: 0x80 becomes the euro
    // sign and then 0x80 again. This matches the choice the other cella makes character by
    // character.
    for (int b = 0; b < 256; ++b)
        t[size_t(b)] = b < 32 || Cp1252Byte(CarattereCp1252(uchar(b))) != b;
    return t;
}();

// The same for a text kept in its Windows-1252 bytes: each byte is written as
// cella writes the character it decodes to.
void cella(QByteArray &out, TestoCp1252 text)
{
    const qsizetype at = out.size();
    out.resize(at + text.n * 10);
    char *const inizio = out.data();
    char *p = inizio + at;
    // Read as unsigned, because the byte indexes kComeRiferimento and a plain char from 0x80 up
    // could be negative.
    const auto *s = reinterpret_cast<const unsigned char *>(text.dati);
    unsigned char prima = 0;
    for (qsizetype i = 0; i < text.n; ++i) {
        const unsigned char b = s[i];
        switch (b) {
        case '&': p = letterale(p, "&amp;", 5); break;
        case '<': p = letterale(p, "&lt;", 4); break;
        case '>': p = letterale(p, "&gt;", 4); break;
        case '"': p = letterale(p, "&quot;", 6); break;
        case ' ':
            if (prima == ' ')
                p = riferimento(p, 32);
            else
                *p++ = ' ';
            break;
        default:
            if (kComeRiferimento[b])
                p = riferimento(p, CarattereCp1252(b));
            else
                *p++ = char(b);
        }
        prima = b;
    }
    out.resize(p - inizio);
}

// N counts the closing zero of the literal, which is left out. Pass only literals or constants: a
// partly filled buffer would be written to its full length.
template <size_t N> void aggiungi(QByteArray &out, const char (&testo)[N]) { out.append(testo, qsizetype(N - 1)); }

void testa(QByteArray &out, const QString &foglio, const std::vector<ColonnaXls> &colonne)
{
    aggiungi(out, kTesta);
    cella(out, foglio);
    aggiungi(out, kDopoNome);
    aggiungi(out, "<tr>");
    for (const auto &c : colonne) {
        // The tag stays open here; the width and the closing bracket are appended next.
        aggiungi(out, "<td style=\"text-align: left; font-weight: bold;\" width=");
        out.append(QByteArray::number(c.larghezza));
        out.append('>');
        cella(out, c.intestazione);
        aggiungi(out, "</td>");
    }
    aggiungi(out, "</tr>");
}

// One row; scriviCella(k) writes the text of the k-th column (0-based), trimmed.
template <class ScriviCella>
void riga(QByteArray &out, const std::vector<ColonnaXls> &colonne, ScriviCella scriviCella)
{
    // Each entry of colonne gets a cell even when scriviCella writes nothing, so the columns stay
    // under their headers.
    aggiungi(out, "<tr>");
    for (qsizetype k = 0; k < qsizetype(colonne.size()); ++k) {
        if (colonne[size_t(k)].destra)
            aggiungi(out, kCellaDestra);
        else
            aggiungi(out, kCellaDati);
        scriviCella(k);
        aggiungi(out, "</td>");
    }
    aggiungi(out, "</tr>");
}

} // namespace

QString TestoCella(const QString &text)
{
    // Decoding the bytes again loses nothing, since characters without a byte have already become
    // references.
    QByteArray out;
    cella(out, text);
    return FromCp1252(out);
}

QByteArray FoglioXls(const QString &foglio, const std::vector<ColonnaXls> &colonne,
                     const std::vector<QStringList> &righe)
{
    QByteArray out;
    testa(out, foglio, colonne);
    // A short row is filled with empty cells and surplus texts are ignored: with three columns, a
    // row of two texts ends in an empty cell.
    for (const QStringList &r : righe)
        riga(out, colonne, [&](qsizetype k) { cella(out, TrimView(k < r.size() ? QStringView(r[k]) : QStringView())); });
    aggiungi(out, kCoda);
    return out;
}

bool ScriviFoglioXls(const QString &percorso, const QString &foglio, const std::vector<ColonnaXls> &colonne,
                     const TabellaTesti &righe)
{
    // A block goes out once the buffer has reached 1 MiB at the end of a row. Twice that is
    // reserved so that the row crossing the limit normally fits without a new allocation.
    constexpr qsizetype kBlocco = 1 << 20;
    AtomicFileWriter file(percorso);
    if (!file.Open())
        return false;
    QByteArray out;
    out.reserve(2 * kBlocco);
    testa(out, foglio, colonne);
    // Column 0 of the grid is the running number, so column k of the file reads k + 1. With 5 grid
    // columns and 6 to export, n is 4 and the last two cells stay empty; CellaTenuta itself checks
    // no bounds.
    const qsizetype n = qMin(qsizetype(colonne.size()), qsizetype(righe.Colonne() - 1));
    for (int r = 0; r < righe.Righe(); ++r) {
        riga(out, colonne, [&](qsizetype k) {
            if (k >= n)
                return;
            // The view points into the table, so no string is built; its encoding selects the
            // overload of cella.
            const TabellaTesti::Vista v = righe.CellaTenuta(r, int(k + 1));
            if (v.larga)
                cella(out, TrimView(v.Larga()));
            else
                cella(out, Rifilato(v.Stretta()));
        });
        if (out.size() >= kBlocco) {
            if (!file.Write(out.constData(), out.size()))
                return false;
            // Resizing to zero keeps the reserved memory for the next block.
            out.resize(0);
        }
    }
    aggiungi(out, kCoda);
    // Commit comes last and only after the final write has succeeded; each earlier failure returns
    // without reaching it.
    return file.Write(out.constData(), out.size()) && file.Commit();
}

QString DomandaEsportazione()
{
    return QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda "
                          "del numero di schede presenti in archivio.\r\n\r\n"
                          "Si vuole esportare i dati adesso?");
}

QString EsportazioneRiuscita(const QString &nota)
{
    const QString capoverso = QStringLiteral("\r\n\r\n");
    return QStringLiteral("Le schede in archivio sono state esportate con successo.") + capoverso
           + (nota.isEmpty() ? QString() : nota + capoverso) + QStringLiteral("Si vuole aprire il file di Excel?");
}

QString ErroreEsportazione()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                          "Accertarsi che il file di Excel non sia già aperto.");
}

bool EsportaGriglia(const TGriglia *grid, const QString &nomeFile, const QString &foglio,
                    const std::vector<ColonnaXls> &colonne, const QString &nota)
{
    if (MessageDlg(DomandaEsportazione(), TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return false;
    const QString percorso = AppDir() + nomeFile;
    bool scritto;
    {
        // The wait cursor belongs to this block, so it ends before a message is shown.
        const CursoreAttesa attesa;
        scritto = ScriviFoglioXls(percorso, foglio, colonne, grid->Modello()->Tabella());
    }
    if (!scritto) {
        ShowMessage(ErroreEsportazione());
        return false;
    }
    // Any answer but No opens the file, while the first question goes on only with Yes. The quotes
    // keep a path with blanks in one piece. The result is true either way, because the file has
    // been written.
    if (MessageDlg(EsportazioneRiuscita(nota), TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrNo)
        TMisc::Open(u'"' + percorso + u'"');
    return true;
}
