/*
 * Checks the spreadsheet export of the bookings, from the export dialog and from the yearly and
 * monthly summaries. The fixture stores three bookings in falling date order, so archive order and
 * sorted order give different rows. The first three tests drive a form, read the .xls back as
 * cells and compare whole rows; the last checks that an unreadable year leaves no file.
 */
#include "bookings/ArchivioPrenotazioni.h"
#include "common/messages/ErroriFile.h"
#include "bookings/ExpPrenotazioni.h"
#include "bookings/RiepAnnualePren.h"
#include "bookings/RiepMensilePren.h"
#include "common/output/FoglioXls.h"
#include "support/TestEnv.h"
#include "support/TestEnv.h"

#include <QDir>

namespace {

const QStringList kIntestazioni = {
    "Data partenza", "Ora partenza", "Sede partenza", "Tipo veicolo", "Marca", "Modello", "Colore",
    "Alimentazione", "Targa", "Posti", "Cliente", "Codice fiscale", "Tel. preferenziale", "Tel. cellulare",
    "E-mail", "Data rientro", "Ora rientro", "Sede rientro"};

// A booking with every field filled, some with blanks around and characters a
// spreadsheet reinterprets.
TRecPrenotazione completa()
{
    // The values in the second list override the defaults of Prenotazione. OreRic and MinutiRic
    // stay at 20 and 00, so the 19:45 expected in the row comes from OraRic.
    return Prenotazione({"20", "Marzo", "2024", "20/03/2024", "08", "05", "  ZZ999ZZ "},
                        {{"OraRic", "19:45"}, {"DataRic", "22/03/2024"}, {"SedeRit", "Forlì & Cesena"},
                         {"SedeRic", " <Aeroporto> "}, {"Veicolo", "Autovettura"}, {"Marca", "Fiat"},
                         {"Modello", "500 \"Lounge\""}, {"Colore", "Bianco  perla"}, {"Alimentazione", "Benzina"},
                         {"Posti", "05"}, {"Cliente", "Caffè Rossi & C."}, {"CodFisc", "RSSMRA80A01D704X"},
                         {"Recapito", "+39 0543 123456"}, {"TelCel", "3331234567"},
                         {"Email", "rossi@example.it"}});
}
// The same booking as exported: the blanks around the plate and the return place are gone, the two
// inside "Bianco  perla" stay, and "05" keeps its zero.
const QStringList kCompleta = {
    "20/03/2024", "08:05", "Forlì & Cesena", "Autovettura", "Fiat", "500 \"Lounge\"", "Bianco  perla",
    "Benzina", "ZZ999ZZ", "05", "Caffè Rossi & C.", "RSSMRA80A01D704X", "+39 0543 123456", "3331234567",
    "rossi@example.it", "22/03/2024", "19:45", "<Aeroporto>"};

// The row of a booking built from its pick-up alone: the return is on the same date at 20:00, and
// unset fields are empty cells. It has 18 cells, or 19 with chiave.
QStringList soloPartenza(const char *data, const char *ora, const char *targa, const char *chiave = nullptr)
{
    QStringList r = {data, ora, "", "Autovettura", "Fiat", "Panda", "", "", targa, "", "Rossi Mario",
                     "", "", "", "", data, "20:00", ""};
    if (chiave)
        r << chiave;
    return r;
}

class ExpPrenotazioniTest : public Anno2024Env {
protected:
    void SetUp() override
    {
        Anno2024Env::SetUp();
        Archivia(path(QStringLiteral("2024.car")),
                 {completa(), Prenotazione({"02", "Febbraio", "2024", "02/02/2024", "09", "00", "B"}),
                  Prenotazione({"15", "Gennaio", "2024", "15/01/2024", "18", "30", "D"})});
    }
    QString xls() const { return path(QStringLiteral("Prenotazioni_Veicoli.xls")); }
    static void confronta(const std::vector<QStringList> &celle, size_t riga, const QStringList &attesi)
    {
        ConfrontaRiga(celle, riga, attesi);
    }
};

} // namespace

TEST_F(ExpPrenotazioniTest, YearIsExportedInArchiveOrderCellByCell)
{
    int righe = -1;
    QStringList numeri, targhe;
    // Queued before the click, because the click opens the dialog modally and the script has to
    // run inside it.
    ui().modalScripts.push_back([&](TForm *f) {
        auto *dlg = static_cast<TfrmExpPrenotazioni *>(f);
        righe = dlg->grdRecords->rowCount();
        for (int r = 0; r < righe; ++r) {
            numeri << dlg->grdRecords->item(r, 0)->text();
            // Column 0 holds the row number, so the plate, index 8 in kIntestazioni, is in column
            // 9.
            targhe << dlg->grdRecords->item(r, 9)->text();
        }
        // One yes for the export question, one for opening the file, seen below as a shell call
        // with the quoted path.
        ui().messageAnswers = {mrYes, mrYes};
        dlg->cmdEsportaClick();
    });
    frmPrenotazioni->cmdEsportaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{" Esporta archivio prenotazioni veicoli"});
    EXPECT_EQ(righe, 3);
    EXPECT_EQ(numeri, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(targhe, (QStringList{"ZZ999ZZ", "B", "D"}));
    EXPECT_EQ(ui().texts(QStringLiteral("shell")), QStringList{u'"' + xls() + u'"'});

    const QByteArray f = ReadBytes(xls());
    EXPECT_TRUE(f.contains("<x:Name>Prenotazioni Veicoli</x:Name>"));
    EXPECT_TRUE(f.contains("width=250>Colore</td>"));
    EXPECT_TRUE(f.contains("width=200>Posti</td>"));
    const auto celle = CelleCalc(xls());
    ASSERT_EQ(celle.size(), 4u);
    confronta(celle, 0, kIntestazioni);
    confronta(celle, 1, kCompleta);
    confronta(celle, 2, soloPartenza("02/02/2024", "09:00", "B"));
    confronta(celle, 3, soloPartenza("15/01/2024", "18:30", "D"));
}

TEST_F(ExpPrenotazioniTest, YearlySummaryIsExportedSortedWithItsKey)
{
    TfrmRiepAnnualePren dlg(frmPrenotazioni);
    dlg.Show();
    ui().messageAnswers = {mrYes, mrNo};
    dlg.cmdEsportaClick();
    EXPECT_EQ(ui().texts(), (QStringList{DomandaEsportazione(), EsportazioneRiuscita()}));
    const auto celle = CelleCalc(xls());
    ASSERT_EQ(celle.size(), 4u);
    confronta(celle, 0, kIntestazioni + QStringList{"Codice Univoco"});
    // The key is month, day, hour and minute, two digits each: 15/01 at 18:30 gives 01151830,
    // which sorts before 02020900 and 03200805.
    confronta(celle, 1, soloPartenza("15/01/2024", "18:30", "D", "01151830"));
    confronta(celle, 2, soloPartenza("02/02/2024", "09:00", "B", "02020900"));
    confronta(celle, 3, kCompleta + QStringList{"03200805"});
}

TEST_F(ExpPrenotazioniTest, MonthWithoutBookingsExportsTheHeaderAlone)
{
    TfrmRiepMensilePren dlg(frmPrenotazioni);
    dlg.Show();
    // The twelfth entry; the archived bookings fall in January, February and March.
    dlg.cboSelezione->setCurrentIndex(11);
    dlg.btnVisualizzaClick();
    ASSERT_EQ(dlg.grdRecords->rowCount(), 0);
    dlg.cmdEsportaClick();
    const auto celle = CelleCalc(xls());
    ASSERT_EQ(celle.size(), 1u);
    confronta(celle, 0, kIntestazioni + QStringList{"Codice Univoco"});
}

TEST_F(ExpPrenotazioniTest, UnreadableYearIsReportedAndNotExported)
{
    // A directory in place of the archive exists at that path but can't be read as a file.
    QFile::remove(path(QStringLiteral("2024.car")));
    QDir(path(QString())).mkdir(QStringLiteral("2024.car"));
    TfrmExpPrenotazioni dlg(frmPrenotazioni);
    dlg.Show();
    EXPECT_EQ(ui().texts(), QStringList{ErroreArchivio()});
    EXPECT_EQ(dlg.grdRecords->rowCount(), 0);
    dlg.cmdEsportaClick();
    EXPECT_FALSE(QFile::exists(xls()));
}
