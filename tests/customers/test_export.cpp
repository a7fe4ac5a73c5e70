/*
 * Exports a customer archive to a spreadsheet file and checks the result from several sides. The
 * fixture fills an archive with three records, a dialog loads them into a grid, and the export
 * click writes the grid to disk after asking the user. Most tests queue the answers to those
 * questions before the click, then compare the recorded messages and the written file. The file is
 * checked both as raw bytes and as the cells a spreadsheet program reads back, since each view
 * shows faults the other hides. The remaining tests cover an empty archive, an unreadable one and
 * a failed write.
 */
#include "common/storage/Archive.h"
#include "common/messages/ErroriFile.h"
#include "common/output/FoglioXls.h"
#include "customers/RecCliente.h"
#include "customers/ExpClienti.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using Campi = std::vector<std::pair<const char *, const char *>>;

// Looks each name up in the record's own field table, so the test data does not depend on the
// struct layout. A name that matches no field fails the test with that name in the message, but
// the record is still returned without the value. Values are taken as UTF-8; fields not listed
// keep their zeroed state.
TRecCliente cliente(const Campi &valori)
{
    TRecCliente r{};
    for (const auto &[nome, valore] : valori) {
        bool trovato = false;
        for (const auto &f : TRecCliente::Fields())
            if (f.name == QLatin1String(nome)) {
                f.ref(&r).set(QString::fromUtf8(valore));
                trovato = true;
            }
        EXPECT_TRUE(trovato) << nome;
    }
    return r;
}

// These 25 headings follow the order of the file's columns. The grid has one more column in front,
// "N.", so heading i belongs to grid column i + 1.
const QStringList kIntestazioni = {
    "Cliente", "Denominazione Ditta", "Sesso", "Telefono preferenziale", "Indirizzo di residenza",
    "Comune di residenza", "CAP", "Tel. casa", "Tel. ufficio", "Tel. cellulare", "Indirizzo PEC",
    "E-mail", "Codice fiscale", "Partita IVA", "Carta di credito n.", "IBAN", "Tipo patente",
    "Numero patente", "Ente rilascio", "Data rilascio", "Data scadenza", "Conducente supplementare",
    "Questioni in sospeso", "Note", "Codice Univoco"};

// Everything a spreadsheet likes to reinterpret: entities, accents, the euro
// sign, leading zeros, long digit strings, dates, a formula, runs of blanks.
const Campi kRossi = {
    {"Cognome", "Rossi & Figli"}, {"Nome", "Mario"}, {"Ditta", "<Officina> \"Al Ponte\""},
    {"Sesso", "M"}, {"Recapito", "+39 333 1234567"}, {"IndirizzoRes", "Via Caffè,  12"},
    {"ProvRes", "FC"}, {"ComuneRes", "Forlì"}, {"CapRes", "00184"}, {"DataNasc", "01/01/1980"},
    {"ComuneNasc", "Cesena"}, {"ProvNasc", "FC"}, {"TelCasa", "0543 123456"}, {"TelUff", "=1+1"},
    {"TelCel", "3331234567"}, {"Pec", "ROSSI@PEC.IT"}, {"Email", "rossi@example.it"},
    {"CodFisc", "RSSMRA80A01D704X"}, {"Carta", "4111111111111111"}, {"ScadeCarta", "12/2030"},
    {"PartitaIva", "01234567890"}, {"Iban", "IT60X0542811101000000123456"}, {"TipoPat", "B"},
    {"NumPat", "U1A2B3C4D5"}, {"EnteRil", "MIT-UCO"}, {"DataRil", "01/02/2024"},
    {"DataSca", "01/02/2034"}, {"Conducente", "Luca Rossi"}, {"Questioni", "Saldo < 100 €"},
    {"Note", "Prezzo 5,50 € & sconto > 10%"}, {"CodiceDest", "ABC1234"}, {"Ricontatta", "Sì"},
    {"File[1]", "contratto.pdf"}, {"Desc[1]", "Contratto firmato"}};
// One text per heading, in heading order rather than in the order of the fields above. Surname and
// name share the first cell, and town and province share the sixth, as in "Forlì FC". Fields with
// no column, such as the birth data, the card expiry and the attachments, must not appear.
const QStringList kRossiFile = {
    "Rossi & Figli Mario", "<Officina> \"Al Ponte\"", "M", "+39 333 1234567", "Via Caffè,  12",
    "Forlì FC", "00184", "0543 123456", "=1+1", "3331234567", "ROSSI@PEC.IT", "rossi@example.it",
    "RSSMRA80A01D704X", "01234567890", "4111111111111111", "IT60X0542811101000000123456", "B",
    "U1A2B3C4D5", "MIT-UCO", "01/02/2024", "01/02/2034", "Luca Rossi", "Saldo < 100 €",
    "Prezzo 5,50 € & sconto > 10%", "ABC1234"};

// A surname alone, a town without province, fields stored with blanks around.
const Campi kBianchi = {{"Cognome", "  Bianchi "}, {"ComuneRes", "Roma"}, {"Ditta", "Ditta  "}};
// The file holds "Bianchi" and "Roma" without the trailing blank that the grid shows for a missing
// name or province, so the export has to trim each cell.
const QStringList kBianchiFile = {"Bianchi", "Ditta", "", "", "", "Roma", "", "", "", "", "", "",
                                  "", "", "", "", "", "", "", "", "", "", "", "", ""};

// Compares one sheet row with the expected texts, cell by cell.
void confronta(const std::vector<QStringList> &celle, size_t riga, const QStringList &attesi)
{
    ConfrontaRiga(celle, riga, attesi, kIntestazioni);
}

class ExportTest : public TestEnv {
protected:
    // The archive is complete before a test body starts, and the dialog is opened later by the
    // test itself. That leaves each test free to remove or replace the files first.
    void SetUp() override
    {
        TestEnv::SetUp();
        Archive<TRecCliente> archivio(path(QStringLiteral("Clienti.pro")));
        archivio.Append(cliente(kRossi));
        archivio.Append(TRecCliente{}); // inside the sheet, so Calc keeps its empty row
        archivio.Append(cliente(kBianchi));
    }
    // The grid is already loaded when this returns, and a load error has already been recorded, so
    // tests can check both at once. The caller owns the dialog.
    std::unique_ptr<TfrmExpClienti> apri()
    {
        auto dlg = std::make_unique<TfrmExpClienti>();
        dlg->Show();
        return dlg;
    }
    QString xls() const { return path(QStringLiteral("Clienti.xls")); }
    QString cella(TfrmExpClienti &dlg, int r, int c)
    {
        auto *it = dlg.grdRecords->item(r, c);
        return it ? it->text() : QStringLiteral("<none>");
    }
};

} // namespace

TEST_F(ExportTest, GridShowsTheArchiveAndTheFileReadsBackCellByCellInCalc)
{
    auto dlg = apri();
    ASSERT_EQ(dlg->grdRecords->rowCount(), 3);
    ASSERT_EQ(dlg->grdRecords->columnCount(), 26);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(cella(*dlg, r, 0), QString::number(r + 1));
    // The grid joins the trimmed parts with a blank, even when one is empty.
    EXPECT_EQ(cella(*dlg, 0, 1), QStringLiteral("Rossi & Figli Mario"));
    // The empty record gives an empty surname, the joining blank and an empty name, hence a single
    // blank.
    EXPECT_EQ(cella(*dlg, 1, 1), QStringLiteral(" "));
    EXPECT_EQ(cella(*dlg, 2, 1), QStringLiteral("Bianchi "));
    EXPECT_EQ(cella(*dlg, 2, 6), QStringLiteral("Roma "));
    QStringList modificabili;
    for (int c = 0; c < 26; ++c) {
        EXPECT_EQ(dlg->grdRecords->horizontalHeaderItem(c)->text(),
                  c ? kIntestazioni[c - 1] : QStringLiteral("N."));
        if (dlg->grdRecords->item(0, c)->flags() & Qt::ItemIsEditable)
            modificabili << dlg->grdRecords->horizontalHeaderItem(c)->text();
    }
    EXPECT_EQ(modificabili, (QStringList{"Comune di residenza", "Partita IVA", "IBAN", "Tipo patente",
                                         "Numero patente", "Data rilascio", "Questioni in sospeso",
                                         "Note", "Codice Univoco"}));

    // The first answer accepts the export, the second declines to open the file, which is why no
    // shell call may be recorded below.
    ui().messageAnswers = {mrYes, mrNo};
    dlg->cmdEsportaClick();
    EXPECT_EQ(ui().texts(), (QStringList{DomandaEsportazione(), EsportazioneRiuscita()}));
    EXPECT_EQ(ui().shown.front().kind, QStringLiteral("confirmation"));
    EXPECT_EQ(ui().shown.front().buttons, unsigned(mbYes | mbNo));
    EXPECT_TRUE(ui().texts(QStringLiteral("shell")).isEmpty());

    const auto celle = CelleCalc(xls());
    // One heading row plus three records. This must be an ASSERT, because the comparisons below
    // index the rows.
    ASSERT_EQ(celle.size(), 4u);
    confronta(celle, 0, kIntestazioni);
    confronta(celle, 1, kRossiFile);
    // The empty record still takes up a row of 25 empty cells; dropping it would move Bianchi up
    // to row 2.
    confronta(celle, 2, QStringList(25, QString()));
    confronta(celle, 3, kBianchiFile);
}

TEST_F(ExportTest, FileIsOneLineOfWindows1252InTheSpreadsheetFormat)
{
    auto dlg = apri();
    dlg->cmdEsportaClick();
    const QByteArray f = ReadBytes(xls());
    // The opening is compared byte for byte, up to the third heading cell, so a change of markup,
    // sheet name or column width shows here. On failure the first 1200 bytes are printed.
    EXPECT_TRUE(f.startsWith(
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
        "<x:Name>Riepilogo Clienti</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
        "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
        "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
        "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head>"
        "<body><table x:str><tr><td style=\"text-align: left; font-weight: bold;\" width=250>Cliente</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=250>Denominazione Ditta</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=150>Sesso</td>"))
        << f.left(1200).toStdString();
    EXPECT_TRUE(f.endsWith("</tr></table></body></html>"));
    EXPECT_FALSE(f.contains('\n'));
    EXPECT_FALSE(f.contains('\r'));
    EXPECT_TRUE(f.contains("width=300>Note</td>"));
    // The blank after \xEC also ends the hex escape; directly followed by "FC", the compiler would
    // read those letters as more hex digits.
    EXPECT_TRUE(f.contains("Forl\xEC FC"));               // single byte, no UTF-8
    EXPECT_TRUE(f.contains("Saldo &lt; 100 \x80</td>"));  // the euro sign of Windows-1252
    EXPECT_TRUE(f.contains("Rossi &amp; Figli Mario</td>"));
    EXPECT_FALSE(f.contains("Rossi & Figli"));
    EXPECT_FALSE(f.contains("contratto.pdf"));            // attachments are never exported
}

TEST_F(ExportTest, CellTextsEscapedForHtml)
{
    // Of a run of blanks the first stays and the others become &#32;, so three blanks give one
    // plain and two coded. Characters that Windows-1252 lacks become numeric references: Ł is
    // &#321; and ź is &#378;, while ó stays as it is. A typed "&amp;" is escaped again, because
    // cell text is never taken as markup. Coding the line break as &#10; keeps the file on one
    // line.
    struct { const char *typed; const char *written; } cases[] = {
        {"a & b", "a &amp; b"},
        {"<b>\"x\"</b>", "&lt;b&gt;&quot;x&quot;&lt;/b&gt;"},
        {"Data:   Prezzo:", "Data: &#32;&#32;Prezzo:"},
        {"caffè €", "caffè €"},
        {"Łódź", "&#321;ód&#378;"},
        {"riga\nnuova", "riga&#10;nuova"},
        {"[Nome] &amp;", "[Nome] &amp;amp;"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TestoCella(QString::fromUtf8(c.typed)), QString::fromUtf8(c.written)) << c.typed;
}

TEST_F(ExportTest, QuestionsDecideWhatIsWrittenAndOpened)
{
    // A refusal ends the dialogue after one question. Consent leads to a second question, and only
    // a second yes opens the file.
    struct Case { std::deque<int> answers; bool written; bool opened; } cases[] = {
        {{mrNo}, false, false},
        {{mrYes, mrNo}, true, false},
        {{mrYes, mrYes}, true, true},
    };
    for (const auto &c : cases) {
        // The old content is put back for each case, so finding it afterwards proves that nothing
        // was written.
        WriteBytes(xls(), "vecchio");
        auto dlg = apri();
        ui().clear();
        ui().messageAnswers = c.answers;
        dlg->cmdEsportaClick();
        EXPECT_EQ(ReadBytes(xls()) != "vecchio", c.written);
        EXPECT_EQ(ui().texts(QStringLiteral("shell")),
                  c.opened ? QStringList{u'"' + xls() + u'"'} : QStringList{});
        // Shell calls are counted among the texts too: two yes answers give two questions and one
        // call, three entries in all.
        EXPECT_EQ(ui().texts().size(), c.answers.size() + (c.opened ? 1 : 0));
    }
    // Exporting again writes the same file.
    const QByteArray prima = ReadBytes(xls());
    auto dlg = apri();
    dlg->cmdEsportaClick();
    EXPECT_EQ(ReadBytes(xls()), prima);
}

TEST_F(ExportTest, EditedCellIsExportedAndTheArchiveKeepsItsNote)
{
    const QByteArray archivio = ReadBytes(path(QStringLiteral("Clienti.pro")));
    auto dlg = apri();
    // Grid column 24 is "Note", which is index 23 in the expected row because the file has no "N."
    // column. The export must take the text from the grid, not from the archive, and trim its
    // outer blanks.
    dlg->grdRecords->item(0, 24)->setText(QStringLiteral("  Nota & <nuova>  "));
    ui().messageAnswers = {mrYes, mrNo};
    dlg->cmdEsportaClick();
    const auto celle = CelleCalc(xls());
    ASSERT_EQ(celle.size(), 4u);
    QStringList attesi = kRossiFile;
    attesi[23] = QStringLiteral("Nota & <nuova>");
    confronta(celle, 1, attesi);
    EXPECT_EQ(ReadBytes(path(QStringLiteral("Clienti.pro"))), archivio);
}

TEST_F(ExportTest, EmptyArchiveShowsNoRowsAndExportsTheHeaderAlone)
{
    QFile::remove(path(QStringLiteral("Clienti.pro")));
    auto dlg = apri();
    EXPECT_EQ(dlg->grdRecords->rowCount(), 0);
    // Opening the dialog creates the missing archive again, so a missing file counts as an empty
    // one and not as an error.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Clienti.pro"))));
    ui().messageAnswers = {mrYes, mrNo};
    dlg->cmdEsportaClick();
    const auto celle = CelleCalc(xls());
    ASSERT_EQ(celle.size(), 1u);
    confronta(celle, 0, kIntestazioni);
}

TEST_F(ExportTest, UnreadableArchiveIsReportedAndNothingIsExported)
{
    QFile::remove(path(QStringLiteral("Clienti.pro")));
    // A directory under the archive's name exists but cannot be opened as a file, whatever the
    // user's permissions.
    QDir(m_dir->path()).mkdir(QStringLiteral("Clienti.pro"));
    auto dlg = apri();
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    EXPECT_EQ(dlg->grdRecords->rowCount(), 0);
    // The row count is 0 for an empty archive as well; this flag is what tells a failed load
    // apart.
    EXPECT_FALSE(dlg->GrigliaCompleta());
    // Dropping the load error first shows that the click reports the error by itself, and without
    // asking the export question.
    ui().clear();
    dlg->cmdEsportaClick();
    EXPECT_EQ(ui().texts(), QStringList{ErroreArchivio()});
    EXPECT_FALSE(QFile::exists(xls()));
}

TEST_F(ExportTest, FailedWriteIsReportedAndKeepsTheOldFile)
{
    WriteBytes(xls(), "vecchio");
    auto dlg = apri();
    // The opening markup alone is longer than this limit, so the write breaks off partway. The
    // limit is set after the dialog has loaded and reset before the checks.
    LimitFileSize(300);
    dlg->cmdEsportaClick();
    LimitFileSize(0);
    EXPECT_EQ(ui().texts(), (QStringList{DomandaEsportazione(), ErroreEsportazione()}));
    EXPECT_EQ(ui().shown.back().kind, QStringLiteral("message"));
    EXPECT_TRUE(ui().texts(QStringLiteral("shell")).isEmpty());
    EXPECT_EQ(ReadBytes(xls()), QByteArray("vecchio"));
    // The two files are the archive and the old export.
    EXPECT_EQ(QDir(m_dir->path()).entryList(QDir::Files).size(), 2); // no temporary file left
}

