/*
 * Checks the Excel export of the vehicle archive, from the grid on screen to the bytes written.
 * The fixture stores three records and opens the export form on them; the tests queue the answers
 * to its questions, press the export command and read the file back, either cell by cell through
 * LibreOffice or as raw bytes. Expected rows are lists of 25 texts in the order of the headings.
 * The grid has a row number in front, so its column numbers are one higher than the indexes in
 * those lists.
 */
#include "common/forms/Legame.h"
#include "common/storage/Archive.h"
#include "common/output/FoglioXls.h"
#include "fleet/Automezzi.h"
#include "fleet/ExpFlotta.h"
#include "support/TestEnv.h"

#include <QDir>

namespace {

// The order is that of the file's columns, and tests address cells by position: index 1 is make
// and model, 4 the plate, 10 the purchase, 22 the tax code and 23 the phone. Inserting a heading
// shifts those indexes.
const QStringList kIntestazioni = {
    "Tipo veicolo", "Marca e modello", "Colore", "Alimentazione", "Targa", "Impianti e accessori", "Telaio",
    "Data immatricolazione", "Cilindrata", "Cavalli fiscali / kW", "Acquisto", "Apparato Telepass", "Numero posti",
    "Tessera Viacard", "Destinazione ed uso", "Pneumatici", "Compatibilità ambientale",
    "Libretto circolazione e Certificato proprietà", "Compagnia assicurazione", "Incidenti subiti", "Stato veicolo",
    "Proprietario o responsabile", "Codice fiscale", "Telefono preferenziale", "Note"};

// 235 characters, 200 of them without a blank, to show that a long cell arrives whole. It must
// stay above the two constants that copy it, since globals in one file are initialised in order of
// definition.
const QString kNotaLunga = QStringLiteral("Disponibile dal lunedì al venerdì; ") + QString(200, u'x');

// Entities, accents, the euro sign, leading zeros, a formula, runs of blanks;
// weight, consumption, axles, flag and attachments are never exported.
const ValoriAutomezzo kCitroen = {
    {"Veicolo", "Autovettura"}, {"Marca", "Citroën"}, {"Modello", "C3 <Aircross>"}, {"Colore", "Blu \"notte\""},
    {"Alimentazione", "Elettricità"}, {"Targa", "AB123CD"}, {"Impianti", "Clima,  radio & navigatore"},
    {"Telaio", "VF7000"}, {"Immatricolazione", "01/02/2020"}, {"Cilindrata", "1199"}, {"Cavalli", "60 / 81"},
    {"DataAcq", "15/03/2020"}, {"PrezzoAcq", "18500 €"}, {"Telepass", "=1+1"}, {"Posti", "05"},
    {"Peso", "PESO-1,5"}, {"Viacard", "0012345"}, {"Litro", "987654"}, {"Uso", "Noleggio"},
    {"Pneumatici", "205/55 R16"}, {"Assi", "ASSI-2"}, {"Ambientale", "Euro 6"}, {"Officina", "Libretto n. 123"},
    {"Compagnia", "Generali"}, {"Incidenti", "Nessuno"}, {"Stato", "Ottimo"}, {"Conducente", "Rossi Mario"},
    {"CodFisc", "RSSMRA80A01H501Z"}, {"Recapito", "+39 333 1234567"}, {"Disponibile", "Sì"},
    {"Note", kNotaLunga}, {"File[1]", "libretto.pdf"}, {"Desc[1]", "Libretto scansionato"}};
// What Calc must read back from kCitroen. Make and model share a cell, as do purchase date and
// price; "=1+1" stays text instead of becoming 2, and "05" and "0012345" keep their zeros.
const QStringList kCitroenFile = {
    "Autovettura", "Citroën C3 <Aircross>", "Blu \"notte\"", "Elettricità", "AB123CD",
    "Clima,  radio & navigatore", "VF7000", "01/02/2020", "1199", "60 / 81", "Data: 15/03/2020  Prezzo: 18500 €",
    "=1+1", "05", "0012345", "Noleggio", "205/55 R16", "Euro 6", "Libretto n. 123", "Generali", "Nessuno", "Ottimo",
    "Rossi Mario", "RSSMRA80A01H501Z", "+39 333 1234567", kNotaLunga};

// Without purchase data the joined cell keeps its inner blanks.
QStringList vuoto()
{
    // Index 10 is the purchase cell. "Data: " and "  Prezzo: " joined around an empty date leave
    // three blanks in the middle; the grid also shows the final blank, which the cell read from
    // the file lacks.
    QStringList r(25, QString());
    r[10] = QStringLiteral("Data:   Prezzo:");
    return r;
}

void confronta(const std::vector<QStringList> &celle, size_t riga, const QStringList &attesi)
{
    ConfrontaRiga(celle, riga, attesi, kIntestazioni);
}

class ExpFlottaTest : public TestEnv {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the archive is written into the test's own environment.
        // The three records are a full one, an empty one and one whose make has blanks around it.
        TestEnv::SetUp();
        ArchiviaAutomezzi({kCitroen, {}, {{"Marca", "  Iveco "}, {"Targa", "EF456GH"}}});
    }
    std::unique_ptr<TfrmExpFlotta> apri()
    {
        auto dlg = std::make_unique<TfrmExpFlotta>();
        dlg->Show();
        return dlg;
    }
    QString xls() const { return path(QStringLiteral("Flotta_Automezzi.xls")); }
    static QString cella(TfrmExpFlotta &dlg, int r, int c)
    {
        // A cell with no item gives a text of its own, so it cannot pass for an empty cell.
        auto *it = dlg.grdRecords->item(r, c);
        return it ? it->text() : QStringLiteral("<none>");
    }
};

} // namespace

TEST_F(ExpFlottaTest, GridShowsTheArchiveAndTheFileReadsBackCellByCellInCalc)
{
    auto dlg = apri();
    EXPECT_EQ(dlg->Caption(), QStringLiteral(" Esporta archivio parco automezzi in Microsoft Excel"));
    ASSERT_EQ(dlg->grdRecords->rowCount(), 3);
    ASSERT_EQ(dlg->grdRecords->columnCount(), 26);
    EXPECT_EQ(cella(*dlg, 2, 0), QStringLiteral("3"));
    // Make and model are joined with a blank even when both are empty, hence " " here. For the
    // third record "  Iveco " is trimmed and joined to an empty model, giving "Iveco ".
    EXPECT_EQ(cella(*dlg, 1, 2), QStringLiteral(" "));
    EXPECT_EQ(cella(*dlg, 2, 2), QStringLiteral("Iveco "));
    EXPECT_EQ(cella(*dlg, 1, 11), QStringLiteral("Data:   Prezzo: "));
    // Collects the headings of the editable columns of the first row; comparing the whole list
    // also catches a column that became editable by mistake.
    QStringList modificabili;
    for (int c = 0; c < 26; ++c) {
        EXPECT_EQ(dlg->grdRecords->horizontalHeaderItem(c)->text(), c ? kIntestazioni[c - 1] : QStringLiteral("N."));
        if (dlg->grdRecords->item(0, c)->flags() & Qt::ItemIsEditable)
            modificabili << dlg->grdRecords->horizontalHeaderItem(c)->text();
    }
    EXPECT_EQ(modificabili, (QStringList{"Codice fiscale", "Telefono preferenziale"}));

    // The first yes starts the export, the second opens the finished file; the quoted path that
    // ends the recorded texts is that opening.
    ui().messageAnswers = {mrYes, mrYes};
    dlg->cmdEsportaClick();
    EXPECT_EQ(ui().texts(), (QStringList{DomandaEsportazione(), EsportazioneRiuscita(), u'"' + xls() + u'"'}));

    const auto celle = CelleCalc(xls());
    ASSERT_EQ(celle.size(), 4u);
    confronta(celle, 0, kIntestazioni);
    confronta(celle, 1, kCitroenFile);
    confronta(celle, 2, vuoto());
    QStringList iveco = vuoto();
    iveco[1] = QStringLiteral("Iveco");
    iveco[4] = QStringLiteral("EF456GH");
    confronta(celle, 3, iveco);
}

TEST_F(ExpFlottaTest, FileHasTheSheetNameWidthsAndSingleByteAccents)
{
    auto dlg = apri();
    ui().messageAnswers = {mrYes, mrNo};
    dlg->cmdEsportaClick();
    // Raw bytes are compared because Calc would hide the encoding: in Windows-1252 à is E0, ë is
    // EB and € is 80, one byte each. In these literals the character after a hex escape must not
    // be a hex digit, or it would be read as part of the escape.
    const QByteArray f = ReadBytes(xls());
    EXPECT_TRUE(f.contains("<x:Name>Flotta Automezzi</x:Name>"));
    EXPECT_TRUE(f.contains("<td style=\"text-align: left; font-weight: bold;\" width=250>Tipo veicolo</td>"));
    EXPECT_TRUE(f.contains("width=200>Compatibilit\xE0 ambientale</td>"));
    // The screen column is 250 wide, the file column 300.
    EXPECT_TRUE(f.contains("width=300>Libretto circolazione e Certificato propriet\xE0</td>"));
    EXPECT_TRUE(f.contains("width=150>Numero posti</td>"));
    EXPECT_TRUE(f.contains("width=350>Note</td>"));
    EXPECT_TRUE(f.contains("Citro\xEBn C3 &lt;Aircross&gt;</td>"));
    EXPECT_TRUE(f.contains("Elettricit\xE0</td>"));
    EXPECT_TRUE(f.contains("18500 \x80</td>"));
    // These values are distinctive enough not to turn up inside another field, so finding one
    // means that its column leaked into the file.
    for (const char *assente : {"PESO-1,5", "ASSI-2", "987654", "libretto.pdf", "Libretto scansionato"})
        EXPECT_FALSE(f.contains(assente)) << assente;
    EXPECT_FALSE(f.contains('\n'));
}

TEST_F(ExpFlottaTest, EditedOwnerCodeIsExportedAndTheArchiveIsUnchanged)
{
    const QByteArray archivio = ReadBytes(ArchivioFlotta());
    auto dlg = apri();
    // Grid columns 23 and 24 are indexes 22 and 23 of the expected row. The outer blanks of the
    // code are dropped, while "&" and "<555>" must survive the HTML escaping.
    dlg->grdRecords->item(0, 23)->setText(QStringLiteral("  01234567890 & C.  "));
    dlg->grdRecords->item(0, 24)->setText(QStringLiteral("02 <555>"));
    ui().messageAnswers = {mrYes, mrNo};
    dlg->cmdEsportaClick();
    const auto celle = CelleCalc(xls());
    QStringList attesi = kCitroenFile;
    attesi[22] = QStringLiteral("01234567890 & C.");
    attesi[23] = QStringLiteral("02 <555>");
    confronta(celle, 1, attesi);
    EXPECT_EQ(ReadBytes(ArchivioFlotta()), archivio);
}

TEST_F(ExpFlottaTest, FailedWriteIsReportedAndKeepsTheOldFile)
{
    WriteBytes(xls(), "vecchio");
    auto dlg = apri();
    // 300 bytes is less than the heading row alone needs, so the write fails partway. The limit
    // goes back to 0 right after the click, before anything else is written.
    LimitFileSize(300);
    dlg->cmdEsportaClick();
    LimitFileSize(0);
    EXPECT_EQ(ui().texts(), (QStringList{DomandaEsportazione(), ErroreEsportazione()}));
    EXPECT_EQ(ReadBytes(xls()), QByteArray("vecchio"));
    // The two files are the archive and the old spreadsheet.
    EXPECT_EQ(QDir(m_dir->path()).entryList(QDir::Files).size(), 2); // no temporary file left
}
