/*
 * Checks the search, pending and export dialogs of the fine form against a small archive written
 * before each test. Listing tests read the text of the lines; loading tests follow a chosen line
 * to its record number and on to the form. A modal dialog is driven by a script queued before the
 * click that opens it, since the click returns only once the dialog has closed. Message checks
 * read what ui() has recorded so far.
 */
#include "common/storage/Archive.h"
#include "fines/ArchivioMulte.h"
#include "fines/ExpMulte.h"
#include "fines/Sospeso.h"
#include "fines/TrovaMulte.h"

#include <QDir>
#include <QFile>

namespace {

// The four fines of SetUp take records 1 to 4, and what a test adds with archivia follows from 5.
// V1 and V3 are pending, V2 alone has a plate and V4 alone another outcome, so the filters have
// something to single out.
class ElenchiMulteTest : public MulteEnv {
protected:
    void SetUp() override
    {
        MulteEnv::SetUp();
        // Report numbers name the fines; infractions set the order of the lines.
        archivia({Multa("Sosta vietata", "ROSSI MARIO", "V1", {{"Sospeso", QStringLiteral("Sì")}}),
                  Multa("Eccesso di velocità", "Bianchi Anna", "V2", {{"Targa", QStringLiteral("AB123CD")}}),
                  Multa("Semaforo rosso", "Rossini Luca", "V3", {{"Sospeso", QStringLiteral("Sì")}}),
                  Multa("Corsia preferenziale", "Verdi Ugo", "V4", {{"Esito", QStringLiteral("Respinto ")}})});
    }
    static QStringList verbali(const TElenco *l)
    {
        QStringList r;
        // The report number starts at offset 99: 35 + 2 for the infraction, 5 + 15 + 2 for the
        // article, 4 + 25 + 2 for the client, 9 for "Verb. n. ". A change of column widths must be
        // followed here.
        for (const QString &riga : l->Righe())
            r << riga.mid(99, 2);
        return r;
    }
};

} // namespace

TEST_F(ElenchiMulteTest, LineHasFixedColumns)
{
    // The infraction is cut at 35 characters and the client at 25, which drops Maria. Number and
    // date share 25: 17 for the number and 5 for " del " leave room for "03/". The article loses
    // its outer blanks and is padded to 15.
    const auto r = Scheda<TRecMulta>(Multa("Mancata precedenza all'incrocio con la statale", "De Luca Giovanni Battista Maria",
                                           "2024/000123456789", {{"Articolo", QStringLiteral(" 145 comma 5 ")}}));
    EXPECT_EQ(RigaElencoMulte(r), QStringLiteral("Mancata precedenza all'incrocio con  Art. 145 comma 5      "
                                                 "Cl. De Luca Giovanni Battista  Verb. n. 2024/000123456789 del 03/  "
                                                 "Esito: Accolto"));
}

TEST_F(ElenchiMulteTest, SearchFiltersCountsAndPrints)
{
    // conta is the number of filters in use, not of fines found: a client of blanks is not
    // counted, so that case gives 1. Case is ignored for plain letters, yet a capital À does not
    // find the stored à. A trailing blank in the outcome matters: "Accolto " finds nothing, though
    // three fines hold "Accolto".
    struct {
        std::vector<std::pair<const char *, const char *>> filtri;
        const char *conta;
        QStringList attese;
    } casi[] = {
        {{}, "0", {"V4", "V2", "V3", "V1"}},
        {{{"txtCliente", "ross"}}, "1", {"V3", "V1"}},
        {{{"txtCliente", "ross"}, {"txtInfrazione", "SOSTA"}}, "2", {"V1"}},
        {{{"txtCliente", "   "}, {"txtTarga", "ab1"}}, "1", {"V2"}},
        {{{"txtEsito", "Respinto "}}, "1", {"V4"}},
        {{{"txtEsito", "Accolto "}}, "1", {}},
        {{{"txtInfrazione", "VELOCITÀ"}}, "1", {}},
    };
    for (const auto &c : casi) {
        TfrmTrovaMulte dlg(f());
        dlg.Show();
        for (const auto &[edit, testo] : c.filtri)
            SetControlText(Control(&dlg, QString::fromLatin1(edit)), QString::fromUtf8(testo));
        dlg.btnCercaClick();
        EXPECT_EQ(dlg.lblConta->text(), QString::fromLatin1(c.conta));
        EXPECT_EQ(verbali(dlg.lstRecords), c.attese) << c.conta;
        EXPECT_EQ(dlg.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.attese.size()));
        EXPECT_TRUE(dlg.panContainer->isVisibleTo(&dlg));
    }
    EXPECT_TRUE(ui().shown.empty());

    ui().printOutput = path(QStringLiteral("elenco.pdf"));
    TfrmTrovaMulte dlg(f());
    dlg.Show();
    dlg.btnCercaClick();
    dlg.btnStampaClick();
    const QStringList righe = RigheTesto(PdfText(ui().printOutput));
    EXPECT_TRUE(righe.contains(QStringLiteral("Riepilogo Ricorsi contro Multe")));
    // The last dialog has no filters, so all four fines are printed.
    EXPECT_EQ(righe.filter(QStringLiteral("Verb. n.")).size(), 4);
}

TEST_F(ElenchiMulteTest, EqualLinesEachLoadTheirOwnFine)
{
    // Two fines giving the same line: each line loads its own record, flag and attachments.
    archivia({Multa("Sosta vietata", "Neri Ada", "V9", {{"Recapito", QStringLiteral("primo")},
                                                          {"Sospeso", QStringLiteral("Sì")},
                                                          {"File[1]", QStringLiteral("a.pdf")}}),
              Multa("Sosta vietata", "Neri Ada", "V9", {{"Recapito", QStringLiteral("secondo")},
                                                          {"Sospeso", QStringLiteral("x")}})});
    // The two lines read alike, so their order is not assumed: the script notes the record number
    // behind the chosen line and the checks follow from it.
    for (int scelta : {0, 1}) {
        // Ticked beforehand, so that loading record 6, whose Sospeso is "x", has to clear it.
        f()->chkSospeso->setChecked(true);
        int numero = 0;
        ui().modalScripts.push_back([&](TForm *form) {
            auto *d = static_cast<TfrmTrovaMulte *>(form);
            EXPECT_EQ(d->lblMemory->text(), QStringLiteral("multe"));
            d->txtCliente->setText(QStringLiteral("Neri"));
            d->btnCercaClick();
            // A failure here leaves just the lambda; numero then stays 0 and the ASSERT after the
            // click ends the test.
            ASSERT_EQ(d->lstRecords->Count(), 2);
            d->lstRecords->SetItemIndex(scelta);
            numero = d->lstRecords->Voce(scelta).record;
            d->lstRecordsDblClick();
        });
        f()->cmdTrovaClick();
        ASSERT_TRUE(numero == 5 || numero == 6);
        EXPECT_EQ(f()->lblPosizione->text(), QString::number(numero));
        EXPECT_EQ(f()->txtRecapito->text(), numero == 5 ? QStringLiteral("primo") : QStringLiteral("secondo"));
        EXPECT_EQ(f()->chkSospeso->isChecked(), numero == 5);
        // Record 6 has no attachment, so the label must be emptied even if record 5 was loaded
        // before it.
        EXPECT_EQ(f()->lblFile01->text(), numero == 5 ? QStringLiteral("a.pdf") : QString());
        EXPECT_EQ(f()->txtNumVerb->text(), QStringLiteral("V9"));
    }

    // Another tag: the card is left alone.
    f()->cmdNuovoClick();
    ui().modalScripts.push_back([](TForm *form) {
        auto *d = static_cast<TfrmTrovaMulte *>(form);
        // The tag is compared with case: one capital letter is enough for the double click to
        // close the dialog without loading the fine.
        d->lblMemory->setText(QStringLiteral("Multe"));
        d->btnCercaClick();
        d->lstRecords->SetItemIndex(0);
        d->lstRecordsDblClick();
        EXPECT_FALSE(d->isVisible());
    });
    f()->cmdTrovaClick();
    EXPECT_EQ(f()->txtNumVerb->text(), QString());
    EXPECT_EQ(f()->lblPosizione->text(), QString());
}

TEST_F(ElenchiMulteTest, PendingListShowsOnlyPendingAndLoadsTheLinesOwnFine)
{
    // A settled fine later in the archive gives the same line as a pending one.
    archivia({Multa("Sosta vietata", "ROSSI MARIO", "V1", {{"Sospeso", QStringLiteral("No")},
                                                             {"Recapito", QStringLiteral("chiusa")}})});
    ui().modalScripts.push_back([](TForm *form) {
        auto *d = static_cast<TfrmSospeso *>(form);
        EXPECT_EQ(d->Caption(), QStringLiteral(" Riepilogo ricorsi in sospeso"));
        // V3 comes first because Semaforo sorts before Sosta. The settled record 5 would show as a
        // second V1.
        EXPECT_EQ(verbali(d->lstRecords), QStringList({"V3", "V1"}));
        EXPECT_EQ(d->lblTrovate, nullptr);
        d->lstRecords->SetItemIndex(1);
        d->lstRecordsDblClick();
    });
    f()->cmdSospesoClick();
    // Position 1 and an empty Recapito tell record 1 from record 5, which gives the same line but
    // holds "chiusa".
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_TRUE(f()->chkSospeso->isChecked());
    EXPECT_EQ(f()->txtRecapito->text(), QString());

    // Saved again unticked, it leaves the list.
    f()->chkSospeso->setChecked(false);
    f()->cmdSalvaClick();
    // Drops the caption recorded for the first dialog, so the last check finds one.
    ui().clear();
    ui().modalScripts.push_back([](TForm *form) {
        auto *d = static_cast<TfrmSospeso *>(form);
        EXPECT_EQ(verbali(d->lstRecords), QStringList({"V3"}));
        d->txtTrova->setText(QStringLiteral("semaforo"));
        d->btnTrovaClick();
        EXPECT_EQ(d->lstRecords->ItemIndex(), 0);
    });
    f()->cmdSospesoClick();
    EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{QStringLiteral(" Riepilogo ricorsi in sospeso")});
}

TEST_F(ElenchiMulteTest, PendingListOfAnEmptyArchive)
{
    QFile::remove(archivio());
    ui().printOutput = path(QStringLiteral("sospesi.pdf"));
    TfrmSospeso dlg(f());
    dlg.Show();
    EXPECT_EQ(dlg.lstRecords->Count(), 0);
    // Opening the dialog has created the missing archive, and an empty list still prints its title
    // below.
    EXPECT_TRUE(QFile::exists(archivio()));
    dlg.btnTrovaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
    dlg.btnStampaClick();
    EXPECT_TRUE(RigheTesto(PdfText(ui().printOutput)).contains(QStringLiteral("Riepilogo ricorsi in sospeso")));
}

TEST_F(ElenchiMulteTest, ExportCellByCell)
{
    // Removes the four fines of SetUp, so the grid holds just the two written here.
    QFile::remove(archivio());
    archivia({Multa("Sosta <vietata> & co", "Rossi", "V1",
                    {{"DataInizio", QStringLiteral("02/01/2024")}, {"OraInizio", QStringLiteral("09:00")},
                     {"DataFine", QStringLiteral("05/01/2024")}, {"Importo", QStringLiteral("41,00")},
                     {"Veicolo", QStringLiteral("Autovettura")}, {"Marca", QStringLiteral("Fiat")},
                     {"Modello", QStringLiteral("Panda")}, {"Targa", QStringLiteral("AB123CD")},
                     {"Data", QStringLiteral("10/02/2024")}, {"Ditta", QStringLiteral("non esportata")}}),
              Multa("Semaforo", "Bianchi", "V2")});
    TfrmExpMulte dlg(f());
    dlg.Show();
    EXPECT_EQ(dlg.Caption(), QStringLiteral(" Esporta archivio ricorsi multe in Microsoft Excel"));
    ASSERT_EQ(dlg.grdRecords->rowCount(), 2);
    EXPECT_EQ(dlg.grdRecords->columnCount(), 26);
    // Rows count from 0, so this is the second fine: without date and hour the labels stay,
    // trailing blank included. Read back from the sheet, the text ends at "Ora:".
    EXPECT_EQ(dlg.grdRecords->Testo(1, 15), QStringLiteral("Data:  - Ora: "));
    dlg.cmdEsportaClick();
    const QString xls = path(QStringLiteral("Multe.xls"));
    EXPECT_TRUE(ReadBytes(xls).contains("<x:Name>Ricorsi Multe</x:Name>"));
    const QStringList intestazioni = {
        "Verbale n.", "Data verbale", "Ente emittente", "Città", "Agente accertatore", "Data notifica",
        "Importo sanzione", "Proprietario veicolo", "Cliente responsabile", "Codice fiscale", "Telefono",
        "Contratto n.", "Data contratto", "Inizio noleggio", "Fine noleggio", "Tipo veicolo", "Marca", "Modello",
        "Targa", "Infrazione", "Articolo violato", "Data infrazione", "Ora infrazione", "Esito ricorso",
        "Data ricorso"};
    const auto celle = CelleCalc(xls);
    ASSERT_EQ(celle.size(), 3u);
    ConfrontaRiga(celle, 0, intestazioni);
    // The markup characters in the infraction must come back as given, and the text put in Ditta
    // appears in no cell.
    ConfrontaRiga(celle, 1,
                  {"V1", "03/02/2024", "Polizia Municipale", "Bari", "", "", "41,00", "", "Rossi", "", "", "", "",
                   "Data: 02/01/2024 - Ora: 09:00", "Data: 05/01/2024 - Ora:", "Autovettura", "Fiat", "Panda",
                   "AB123CD", "Sosta <vietata> & co", "142", "", "", "Accolto", "10/02/2024"},
                  intestazioni);
    ConfrontaRiga(celle, 2,
                  {"V2", "03/02/2024", "Polizia Municipale", "Bari", "", "", "", "", "Bianchi", "", "", "", "", "Data:  - Ora:",
                   "Data:  - Ora:", "", "", "", "", "Semaforo", "142", "", "", "Accolto", ""},
                  intestazioni);
}

TEST_F(ElenchiMulteTest, AnUnreadableArchiveIsReportedAndNeverPassesForEmpty)
{
    // A folder in the place of the archive: it cannot be read.
    QFile::remove(archivio());
    // mkpath fails while a file holds the name, so the removal has to come first.
    QDir().mkpath(archivio());
    TfrmSospeso sospesi(f());
    sospesi.Show();
    EXPECT_EQ(sospesi.lstRecords->Count(), 0);
    EXPECT_EQ(ui().texts(QStringLiteral("error")).size(), 1);

    ui().clear();
    TfrmExpMulte esporta(f());
    esporta.Show();
    EXPECT_FALSE(esporta.GrigliaCompleta());
    esporta.cmdEsportaClick();
    // Counted since the clear: opening and exporting together give two errors, and the incomplete
    // grid leaves no workbook behind.
    EXPECT_EQ(ui().texts(QStringLiteral("error")).size(), 2);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Multe.xls"))));
}
