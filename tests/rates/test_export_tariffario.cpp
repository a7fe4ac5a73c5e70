/*
 * Drives the export form from archive to spreadsheet: cards are written to the test archive, the
 * form shows them in a grid, and the exported file is read back and compared cell by cell.
 * Headings, field names and sample values are three lists of 25 in one order, so an index means
 * the same field in each. The grid puts a column "N." in front, which moves its indexes up by one.
 * Each test prepares the archive before apri() and queues the answers to the messages before the
 * click that asks for them.
 */
#include "common/output/FoglioXls.h"
#include "common/messages/ErroriFile.h"
#include "support/TestEnv.h"
#include "rates/ExpTariffario.h"
#include "rates/Tariffe.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>

namespace {

const QStringList kIntestazioni = {
    "Tariffa", "Descrizione", "Codice", "Importo unitario", "Criterio conteggio", "Criterio calcolo eccedenza",
    "Tipo veicolo", "Classe", "Alimentazione", "Posti", "Modalità di ritiro", "Modalità di riconsegna",
    "Listino di appartenenza", "Prezzo in listino", "Descrizione in listino", "Modalità di pagamento",
    "Banca d'appoggio", "Cauzione", "IBAN", "Intestatario C/C", "Note", "Patente", "Documenti richiesti",
    "Assicurazioni", "Altri requisiti"};
// Position 13 is "PrezzoList" here and "Prezzo in listino" in the headings. A new field must go in
// at the same place in both lists and in valoriPieni().
const char *const kCampi[] = {"Tariffa", "Descrizione", "Codice", "Importo", "Conteggio", "Eccedenza", "Veicolo",
                              "Classe", "Alimentazione", "Posti", "Ritiro", "Riconsegna", "Listino", "PrezzoList",
                              "DescList", "Pagamento", "Banca", "Cauzione", "Iban", "Intestatario", "Note",
                              "Patente", "Documenti", "Assicurazioni", "Requisiti"};

// A card whose every field a spreadsheet likes to reinterpret: entities,
// accents, the euro sign, leading zeros, long digit strings, a formula, runs of
// blanks, blanks around, and attachments that must stay out.
QStringList valoriPieni()
{
    return {"Giornaliera", "Auto <media> & \"comfort\"", "0012", "45,5000", "24 ore,  dal ritiro",
            "=1+1", "Autovettura", "Intermedia", "Elettricità", "5", "In sede", "Aeroporto di Forlì",
            "Estate", "1234567890", "Giorno € 45", "Bonifico 30 gg", "Banca d'Italia", "500,00",
            "IT60X0542811101000000123456", "Trivanta S.r.l.", "Sconto > 10% [Nota]", "B",
            "Carta d'identità", "Kasko", "21 anni"};
}

// Pairs values with field names by position. A shorter list fills just the first fields; one
// longer than kCampi would read past its end.
ValoriTariffa tariffa(const QStringList &valori)
{
    ValoriTariffa v;
    for (int k = 0; k < valori.size(); ++k)
        v.emplace_back(kCampi[k], valori[k]);
    return v;
}

// Row 0 of the file holds the headings, so the first card is row 1.
void confronta(const std::vector<QStringList> &celle, size_t riga, const QStringList &attesi)
{
    ConfrontaRiga(celle, riga, attesi, kIntestazioni);
}

class ExportTariffarioTest : public TestEnv {
protected:
    // The caller owns the form, which is already shown on return.
    std::unique_ptr<TfrmExpTariffario> apri()
    {
        auto dlg = std::make_unique<TfrmExpTariffario>();
        dlg->Show();
        return dlg;
    }
    QString xls() const { return path(QStringLiteral("Tariffario.xls")); }
};

} // namespace

TEST_F(ExportTariffarioTest, GridAndFileHoldTheCardsInArchiveOrder)
{
    ValoriTariffa piena = tariffa(valoriPieni());
    // Two attachment fields join the 25; the checks on the file prove that neither value gets into
    // it.
    piena.insert(piena.end(), {{"File[1]", QStringLiteral("listino.pdf")}, {"Desc[1]", QStringLiteral("Allegato")}});
    ValoriTariffa spaziata = {{"Tariffa", QStringLiteral("  Oraria ")}, {"Codice", QStringLiteral(" H1")},
                              {"Note", QStringLiteral("fine  ")}};
    ArchiviaTariffe({piena, {{"Codice", QStringLiteral("Z9")}}, spaziata});

    auto dlg = apri();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral(" Esporta archivio tariffario in Microsoft Excel"));
    ASSERT_EQ(dlg->grdRecords->rowCount(), 3);
    ASSERT_EQ(dlg->grdRecords->columnCount(), 26);
    QStringList modificabili;
    for (int c = 0; c < 26; ++c) {
        // Grid column c carries heading c - 1, so column 3 is "Codice", at index 2 in the list.
        EXPECT_EQ(dlg->grdRecords->horizontalHeaderItem(c)->text(), c ? kIntestazioni[c - 1] : QStringLiteral("N."));
        if (dlg->grdRecords->item(0, c)->flags() & Qt::ItemIsEditable)
            modificabili << dlg->grdRecords->horizontalHeaderItem(c)->text();
    }
    EXPECT_EQ(modificabili, (QStringList{"Criterio calcolo eccedenza", "Prezzo in listino", "Modalità di pagamento",
                                         "Banca d'appoggio", "Cauzione", "IBAN", "Note", "Patente",
                                         "Documenti richiesti"}));
    // Column 10 is "Posti" and column 21 is "Note", counting "N." as 0.
    EXPECT_EQ(dlg->grdRecords->columnWidth(10), 80);
    EXPECT_EQ(dlg->grdRecords->columnWidth(21), 300);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(dlg->grdRecords->item(r, 0)->text(), QString::number(r + 1));
    EXPECT_EQ(dlg->grdRecords->item(1, 3)->text(), QStringLiteral("Z9"));
    // The archive holds "  Oraria "; the grid shows it without the blanks around it.
    EXPECT_EQ(dlg->grdRecords->item(2, 1)->text(), QStringLiteral("Oraria"));
    EXPECT_EQ(dlg->grdRecords->item(2, 21)->text(), QStringLiteral("fine"));

    // The first answer confirms the export, the second declines to open the file, so no shell call
    // may be recorded.
    ui().messageAnswers = {mrYes, mrNo};
    dlg->cmdEsportaClick();
    EXPECT_EQ(ui().texts(), (QStringList{DomandaEsportazione(), EsportazioneRiuscita()}));
    EXPECT_TRUE(ui().texts(QStringLiteral("shell")).isEmpty());

    const QByteArray file = ReadBytes(xls());
    EXPECT_TRUE(file.contains("<x:Name>Tariffario Noleggi</x:Name>"));
    EXPECT_TRUE(file.contains("width=250>Tariffa</td>"));
    EXPECT_TRUE(file.contains("width=150>Posti</td>"));
    EXPECT_TRUE(file.contains("width=200>Prezzo in listino</td>"));
    // Escaping is checked on the raw bytes, because reading the file as a spreadsheet turns the
    // entities back into characters.
    EXPECT_TRUE(file.contains("Auto &lt;media&gt; &amp; &quot;comfort&quot;</td>"));
    EXPECT_FALSE(file.contains("listino.pdf"));
    EXPECT_FALSE(file.contains("Allegato"));

    const auto celle = CelleCalc(xls());
    // The headings and three cards.
    ASSERT_EQ(celle.size(), 4u);
    confronta(celle, 0, kIntestazioni);
    confronta(celle, 1, valoriPieni());
    // A card with a code alone still fills a whole row: 25 cells, all blank but index 2.
    QStringList z9(25, QString());
    z9[2] = QStringLiteral("Z9");
    confronta(celle, 2, z9);
    QStringList h1(25, QString());
    h1[0] = QStringLiteral("Oraria");
    h1[2] = QStringLiteral("H1");
    h1[20] = QStringLiteral("fine");
    confronta(celle, 3, h1);
}

TEST_F(ExportTariffarioTest, EditedCellIsExportedAndOpeningIsOffered)
{
    ArchiviaTariffe({tariffa(valoriPieni())});
    // Kept to prove at the end that an edit in the grid reaches the exported file and not the
    // archive.
    const QByteArray archivio = ReadBytes(ArchivioTariffario());
    auto dlg = apri();
    // Grid column 18 is "Cauzione", index 17 in attesi below. The blanks around the text must be
    // gone in the file, the one inside it kept.
    dlg->grdRecords->item(0, 18)->setText(QStringLiteral("  1.000 € & oltre "));
    ui().messageAnswers = {mrYes, mrYes};
    dlg->cmdEsportaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("shell")), QStringList{u'"' + xls() + u'"'});
    QStringList attesi = valoriPieni();
    attesi[17] = QStringLiteral("1.000 € & oltre");
    const auto celle = CelleCalc(xls());
    confronta(celle, 1, attesi);
    EXPECT_EQ(ReadBytes(ArchivioTariffario()), archivio);
}

TEST_F(ExportTariffarioTest, NoAnswerWritesNothingAndAFailedWriteKeepsTheOldFile)
{
    ArchiviaTariffe({tariffa(valoriPieni())});
    WriteBytes(xls(), "vecchio");
    auto dlg = apri();
    ui().messageAnswers = {mrNo};
    dlg->cmdEsportaClick();
    EXPECT_EQ(ReadBytes(xls()), QByteArray("vecchio"));

    ui().clear();
    // The limit stops the write partway. No answer is queued this time, and the export is still
    // expected to go ahead and end in the error message.
    LimitFileSize(300);
    dlg->cmdEsportaClick();
    LimitFileSize(0);
    EXPECT_EQ(ui().texts(), (QStringList{DomandaEsportazione(), ErroreEsportazione()}));
    EXPECT_EQ(ReadBytes(xls()), QByteArray("vecchio"));
    // The archive and the old spreadsheet.
    EXPECT_EQ(QDir(m_dir->path()).entryList(QDir::Files).size(), 2); // no temporary file left
}

TEST_F(ExportTariffarioTest, EmptyOrUnreadableArchive)
{
    // No card has been archived; opening the form must give an empty grid and leave an archive
    // file behind.
    auto dlg = apri();
    EXPECT_EQ(dlg->grdRecords->rowCount(), 0);
    EXPECT_TRUE(QFile::exists(ArchivioTariffario()));

    QFile::remove(ArchivioTariffario());
    // A folder with the archive's name cannot be read as a file, which forces the error. The file
    // must go first, or the name would be taken.
    QDir(m_dir->path()).mkdir(QStringLiteral("Tariffario.pro"));
    dlg = apri();
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    ui().clear();
    dlg->cmdEsportaClick();
    // The click reports the archive error in place of the export question, and no file is written.
    EXPECT_EQ(ui().texts(), QStringList{ErroreArchivio()});
    EXPECT_FALSE(QFile::exists(xls()));
}

