/*
 * Drives the customer picker from search to handover. Archivia writes the records, a search turns
 * them into sorted one-line entries that keep their record number, and those lines can then be
 * searched again, printed or double-clicked. A double click either loads the customer into the
 * register form or leaves the record in Scelta() for the form that opened the picker, depending on
 * the tag in lblMemory. When a form opens the picker modally, a script queued in ui() beforehand
 * plays the user. Two tests at the end cover list insertion and mail links without any form.
 */
#include "bookings/Prenotazioni.h"
#include "common/messages/ErroriFile.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "customers/Archivio.h"
#include "customers/Clienti.h"
#include "customers/FormsClienti.h"
#include "customers/TrovaClienti.h"
#include "documents/DDT.h"
#include "documents/Preventivi.h"
#include "fleet/Flotta.h"
#include "invoices/FattureXML.h"
#include "common/text/Date.h"
#include "common/text/Posta.h"
#include "support/AreaPreparata.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>

namespace {

// Holds a picker opened on the register form with an empty filter. Tests that need a fresh state,
// or another owner, replace dlg with a new one.
class TrovaTest : public FormsEnv {
protected:
    // The customers' forms and every form the picker hands a customer to.
    std::vector<FormProva> Forms() const override
    {
        return Insieme({{Form<&frmFlotta>()},
                        FormsClienti(),
                        {Form<&frmPrenotazioni>(), Form<&frmContrattiNSC>(), Form<&frmContrattiNCC>(),
                         Form<&frmPreventivi>(), Form<&frmDDT>(), Form<&frmFattureXML>()}});
    }
    void SetUp() override
    {
        FormsEnv::SetUp();
        dlg = std::make_unique<TfrmTrovaClienti>(frmClienti);
        // This tag makes a double click load the register form. Dialogs that tests build
        // themselves start without it.
        dlg->lblMemory->setText(QStringLiteral("clienti"));
        dlg->Show();
        // A widget reports focus only inside the active window, and the filter test checks where
        // the focus lands.
        QApplication::setActiveWindow(dlg.get());
    }
    void TearDown() override
    {
        // The dialog was built on frmClienti, so it goes before the base class takes its turn.
        dlg.reset();
        FormsEnv::TearDown();
    }
    // The surname and name column of every listed line.
    QStringList nomi() const
    {
        // The first 30 characters of a line are the name column, so longer names come back cut.
        QStringList r;
        for (const QString &riga : dlg->lstRecords->Righe())
            r << riga.left(30).trimmed();
        return r;
    }
    // Finds the row showing a given record, counted from 1, or -1 if it is not listed. Rows are
    // sorted and two lines may read the same, so neither row nor text identifies a record.
    int rigaDelRecord(int numero) const
    {
        for (int i = 0; i < dlg->lstRecords->Count(); ++i)
            if (dlg->lstRecords->Voce(i).record == numero)
                return i;
        return -1;
    }
    std::unique_ptr<TfrmTrovaClienti> dlg;
};

// Each surname sets a trap: DEROSSI holds "ross" inside a word, Rossella holds it in the name
// alone, zanardi is in lower case and _Verdi starts with a sign. The run of blanks in the note of
// De Rossi would match a filter of blanks.
const std::vector<ValoriCliente> kAnagrafe = {
    {{"Cognome", QStringLiteral("Rossi")}, {"Nome", QStringLiteral("Mario")}, {"ComuneRes", QStringLiteral("Milano")},
     {"Note", QStringLiteral("cliente storico")}},
    {{"Cognome", QStringLiteral("Bianchi")}, {"Nome", QStringLiteral("Rossella")}, {"ComuneRes", QStringLiteral("Roma")}},
    {{"Cognome", QStringLiteral("DEROSSI")}, {"Nome", QStringLiteral("Luca")}, {"ComuneRes", QStringLiteral("Roma")}},
    {{"Cognome", QStringLiteral("De Rossi")}, {"Nome", QStringLiteral("Anna")}, {"ComuneRes", QStringLiteral("Milano")},
     {"Note", QStringLiteral("paga   a 30 giorni")}},
    {{"Cognome", QStringLiteral("_Verdi")}, {"Nome", QStringLiteral("Zeno")}, {"ComuneRes", QStringLiteral("Monza")}},
    {{"Cognome", QStringLiteral("zanardi")}, {"Nome", QStringLiteral("Ugo")}},
};

} // namespace

TEST_F(TrovaTest, FiltersSelectTheCustomersInListOrder)
{
    Archivia(kAnagrafe);
    // Filters match parts of their own field regardless of case, and a record must pass every
    // filter in use. "ROSS" with "mil" drops DEROSSI, who lives in Roma, and "zeno" as a surname
    // finds nobody. A leading blank counts when other text follows: " ross" finds De Rossi but not
    // Rossi. The expected order fits a comparison in capitals, where '_' (0x5F) comes after 'Z'
    // (0x5A).
    struct {
        std::vector<std::pair<const char *, const char *>> filtri;
        // The number of filters in use, as lblConta shows it, not the number of customers found.
        const char *conta;
        QStringList attesi;
    } casi[] = {
        {{}, "0",
         {"Bianchi Rossella", "De Rossi Anna", "DEROSSI Luca", "Rossi Mario", "zanardi Ugo", "_Verdi Zeno"}},
        {{{"txtCognome", "ross"}}, "1", {"De Rossi Anna", "DEROSSI Luca", "Rossi Mario"}},
        {{{"txtCognome", "ROSS"}, {"txtComuneRes", "mil"}}, "2", {"De Rossi Anna", "Rossi Mario"}},
        {{{"txtCognome", " ross"}}, "1", {"De Rossi Anna"}},
        {{{"txtCognome", "zeno"}}, "1", {}},
        // A filter of blanks only is not in use: the note of De Rossi holds blanks, yet only
        // what the real filter matches is listed.
        {{{"txtCognome", "verdi"}, {"txtNote", "   "}}, "1", {"_Verdi Zeno"}},
        {{{"txtNote", "   "}, {"txtComuneRes", " \t "}}, "0",
         {"Bianchi Rossella", "De Rossi Anna", "DEROSSI Luca", "Rossi Mario", "zanardi Ugo", "_Verdi Zeno"}},
    };
    for (const auto &c : casi) {
        // A new dialog for each case, so that no filter of the previous one stays filled.
        dlg = std::make_unique<TfrmTrovaClienti>(frmClienti);
        dlg->Show();
        QApplication::setActiveWindow(dlg.get());
        for (const auto &[edit, testo] : c.filtri)
            SetControlText(Control(dlg.get(), QString::fromLatin1(edit)), QString::fromLatin1(testo));
        dlg->btnCercaClick();
        EXPECT_EQ(dlg->lblConta->text(), QString::fromLatin1(c.conta));
        EXPECT_EQ(nomi(), c.attesi) << c.conta;
        EXPECT_EQ(dlg->lblTrovate->text(),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.attesi.size()));
        // A finished search swaps the start panel for the results and puts the cursor in the box
        // that searches them.
        EXPECT_TRUE(dlg->panContainer->isVisible());
        EXPECT_FALSE(dlg->panAvvio->isVisible());
        EXPECT_TRUE(dlg->txtTrova->hasFocus());
    }
}

TEST_F(TrovaTest, ListLinesHaveFixedColumnsAndTheWholeNote)
{
    // The full name is longer than its column and the phone and note have outer blanks, so one
    // record covers both cutting and trimming.
    Archivia({{{"Cognome", QStringLiteral("Abbondanzieri Bartolomei")}, {"Nome", QStringLiteral("Massimiliano")},
               {"Recapito", QStringLiteral(" 333 1234567 ")}, {"CodFisc", QStringLiteral("BBNMSM80A01H501Z")},
               {"TipoPat", QStringLiteral("B")}, {"Note", QStringLiteral("  una nota lunga, con ogni parola  ")}},
              {{"Cognome", QStringLiteral("Neri")}, {"Nome", QStringLiteral("Ada")}}});
    dlg->btnCercaClick();
    ASSERT_EQ(dlg->lstRecords->Count(), 2);
    // The name is cut at 30 characters, which leaves "Massi" of Massimiliano. "Tel." then starts
    // at 32, and the note, trimmed but never cut, at 99.
    EXPECT_EQ(dlg->lstRecords->Testo(0),
              QStringLiteral("Abbondanzieri Bartolomei Massi  Tel. 333 1234567       C.F. BBNMSM80A01H501Z"
                             "  Patente: B           una nota lunga, con ogni parola"));
    const QString neri = dlg->lstRecords->Testo(1);
    // Empty fields still take their full width, so a line without a note is exactly the 99
    // characters of the fixed part.
    EXPECT_EQ(neri.size(), 99);
    EXPECT_TRUE(neri.startsWith(QStringLiteral("Neri Ada                        Tel. ")));
}

TEST_F(TrovaTest, MissingArchiveIsCreatedAndAnUnreadableOneIsReported)
{
    // No archive has been written yet: the search creates an empty one and lists nothing, without
    // treating it as an error.
    dlg->btnCercaClick();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Clienti.pro"))));
    EXPECT_EQ(dlg->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));

    QFile::remove(path(QStringLiteral("Clienti.pro")));
    // A directory under the archive's name exists but cannot be read as a file.
    QDir(path(QString())).mkdir(QStringLiteral("Clienti.pro"));
    dlg = std::make_unique<TfrmTrovaClienti>(frmClienti);
    dlg->Show();
    ui().clear();
    // Pressing the button already shows the waiting label, and the search itself runs with the
    // click.
    dlg->btnCercaMouseDown();
    EXPECT_TRUE(dlg->lblAttendere->isVisible());
    dlg->btnCercaClick();
    ASSERT_EQ(ui().shown.size(), 1u);
    EXPECT_EQ(ui().shown[0].kind, QStringLiteral("error"));
    EXPECT_EQ(ui().shown[0].text, ErroreArchivio());
    // A failed search returns to the start panel rather than showing an empty result.
    EXPECT_TRUE(dlg->panAvvio->isVisible());
    EXPECT_FALSE(dlg->panContainer->isVisible());
    EXPECT_EQ(dlg->lstRecords->Count(), 0);
}

// Shown, a search dialog readies the places and keys of its list and room
// for its first texts; the room of every line's text only once "Cerca" is
// pressed with no filter in use, as such a search lists every record.
TEST_F(TrovaTest, TheRoomOfEveryTextIsReadiedOnlyForASearchWithoutFilter)
{
    // Only the archive's size counts here: its records are left unwritten.
    {
        QFile f(path(QStringLiteral("Clienti.pro")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Resizing gives the file the length of 100000 records without filling any in.
        ASSERT_TRUE(f.resize(qint64(100000) * qint64(sizeof(TRecCliente))));
    }
    // Lives until the end of the test, so the areas added below stay taken from one case to the
    // next.
    auto tenute = TieniAreeLibere();
    struct Caso {
        QString cognome;
        bool testi;
    };
    // Blanks count as no filter, so the second case must behave like the first.
    for (const Caso &c : {Caso{QString(), true}, Caso{QStringLiteral("   "), true}, Caso{QStringLiteral("ross"), false}}) {
        SCOPED_TRACE(c.cognome.toStdString());
        dlg = std::make_unique<TfrmTrovaClienti>(frmClienti);
        dlg->Show();
        dlg->txtCognome->setText(c.cognome);
        // Pressing alone readies the memory. The click never follows, so the blank records are not
        // searched.
        dlg->btnCercaMouseDown();
        AreaPreparata p = PrendiAreaPreparata();
        // The places come to 1,048,576 in all three cases, while the texts get 8,388,608 or
        // nothing, depending on the filter.
        EXPECT_EQ(p.posti, 1L << 20);
        EXPECT_EQ(p.testi, c.testi ? 8L << 20 : 0);
        // Held, so that the next case readies an area of its own.
        tenute.push_back(std::move(p.area));
    }
}

TEST_F(TrovaTest, FindInListWrapsAround)
{
    // An empty archive gives an empty list, and looking for something in it brings a plain
    // message, not an error.
    dlg->btnCercaClick();
    dlg->btnTrovaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
    EXPECT_EQ(ui().shown[0].kind, QStringLiteral("message"));

    Archivia(kAnagrafe);
    dlg = std::make_unique<TfrmTrovaClienti>(frmClienti);
    dlg->Show();
    dlg->btnCercaClick();
    // Lines: Bianchi, De Rossi, DEROSSI, Rossi, zanardi, _Verdi.
    struct {
        const char *testo;
        int riga;
    } passi[] = {
        {"ROSSI", 1}, {"rossi", 2}, {"rossi", 3}, {"rossi", 1}, {"storico", 3}, {"storico", 3},
        {"", 3}, {"nessuno", 3}, {"UGO", 4}, {"ugo", 4}, {"tel.", 0}, {"tel.", 1},
    };
    for (const auto &p : passi) {
        dlg->txtTrova->setText(QString::fromLatin1(p.testo));
        dlg->btnTrovaClick();
        EXPECT_EQ(dlg->lstRecords->ItemIndex(), p.riga) << p.testo;
    }
    // A new showing forgets the last text: the same text starts again at the top.
    dlg->Hide();
    dlg->Show();
    EXPECT_EQ(dlg->txtTrova->text(), QString());
    dlg->txtTrova->setText(QStringLiteral("tel."));
    dlg->btnTrovaClick();
    EXPECT_EQ(dlg->lstRecords->ItemIndex(), 0);
}

TEST_F(TrovaTest, PrintedListHasTitleBodyAndDate)
{
    std::vector<ValoriCliente> molti;
    // Zero padding keeps the lines in numeric order when they are sorted as text. The notes look
    // like a report variable and markup, and must be printed as typed.
    for (int i = 1; i <= 40; ++i)
        molti.push_back({{"Cognome", QStringLiteral("Cliente%1").arg(i, 3, 10, QLatin1Char('0'))},
                         {"Note", QStringLiteral("[DATE] <b>%1</b>").arg(i)}});
    Archivia(molti);
    dlg->btnCercaClick();
    ui().printOutput = path(QStringLiteral("elenco.pdf"));
    dlg->btnStampaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("print")).size(), 1);
    // The text grows with its 40 lines, and the band must grow with it, staying 10 units taller.
    EXPECT_DOUBLE_EQ(dlg->frxReport->FindObject(QStringLiteral("txtRiepilogo"))->rect.height(), 512.88);
    EXPECT_DOUBLE_EQ(dlg->frxReport->FindBand(QStringLiteral("MasterData"))->height, 522.88);
    const QString testo = PdfText(ui().printOutput);
    EXPECT_TRUE(testo.contains(QStringLiteral("Riepilogo clienti"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Cliente001")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Cliente040")));
    EXPECT_TRUE(testo.contains(QStringLiteral("[DATE] <b>40</b>")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Stampa eseguita in data ") + DataInTesto(QDate::currentDate())));
}

TEST_F(TrovaTest, PrintFailureIsReportedAndCancelSaysNothing)
{
    Archivia({{{"Cognome", QStringLiteral("Rossi")}}});
    dlg->btnCercaClick();
    // One refusal is queued and used up by the first print, so the second goes ahead and meets the
    // blocked output.
    ui().printAnswers.push_back(false);
    dlg->btnStampaClick();
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty());
    WriteBytes(path(QStringLiteral("blocco")), "x"); // the printer's output cannot be opened
    ui().printOutput = path(QStringLiteral("blocco/elenco.pdf"));
    dlg->btnStampaClick();
    ASSERT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).first().startsWith(QStringLiteral("Attenzione: ")));
}

TEST_F(TrovaTest, LongListSplitsAcrossPagesWithTheFooterAfterIt)
{
    std::vector<ValoriCliente> molti;
    // Three digits throughout also mean that no name is part of another, which the count of each
    // name below relies on.
    for (int i = 1; i <= 120; ++i)
        molti.push_back({{"Cognome", QStringLiteral("Cliente%1").arg(i, 3, 10, QLatin1Char('0'))}});
    Archivia(molti);
    dlg->btnCercaClick();
    // Fills the report directly and exports it, so the print dialog plays no part here.
    PreparaElenco(*dlg->frxReport, QStringLiteral("Riepilogo clienti"), dlg->lstRecords->Righe());
    const QString pdf = path(QStringLiteral("lungo.pdf"));
    ASSERT_TRUE(dlg->frxReport->ExportPdf(pdf, {}));
    const QString testo = PdfText(pdf);
    // The extracted text separates pages with a form feed.
    const QStringList pagine = testo.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pagine.size(), 3);
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(testo.count(QStringLiteral("Cliente%1").arg(i, 3, 10, QLatin1Char('0'))), 1) << i;
    // The footer closes the list as a whole: it appears once, on the last page, not at the foot of
    // each.
    EXPECT_EQ(testo.count(QStringLiteral("Stampa eseguita in data")), 1);
    EXPECT_TRUE(pagine.last().contains(QStringLiteral("Stampa eseguita in data")));
    EXPECT_TRUE(pagine.first().contains(QStringLiteral("Riepilogo clienti")));
}

TEST_F(TrovaTest, EqualLinesHandOverTheRecordChosen)
{
    // Same line, different e-mail: the double-clicked line's own record is loaded.
    Archivia({{{"Cognome", QStringLiteral("Rossi")}, {"Nome", QStringLiteral("Mario")}, {"Email", QStringLiteral("uno@a.it")}},
              {{"Cognome", QStringLiteral("Rossi")}, {"Nome", QStringLiteral("Mario")}, {"Email", QStringLiteral("due@a.it")}}});
    dlg->btnCercaClick();
    ASSERT_EQ(dlg->lstRecords->Testo(0), dlg->lstRecords->Testo(1));
    // Both lines read the same because the e-mail is not part of them, so the row is found through
    // its record number.
    dlg->lstRecords->SetItemIndex(rigaDelRecord(1));
    dlg->lstRecordsDblClick();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(frmClienti->txtEmail->text(), QStringLiteral("uno@a.it"));
    // The form keeps the record number. The save below must land on that record, the first in the
    // archive, and leave its twin untouched.
    EXPECT_EQ(frmClienti->lblPosizione->text(), QStringLiteral("1"));
    frmClienti->txtNote->setText(QStringLiteral("cambiato"));
    frmClienti->cmdSalvaClick();
    const auto tutti = Archive<TRecCliente>(ArchivioClienti()).ReadAll();
    EXPECT_EQ(tutti[0].Note.get(), QStringLiteral("cambiato"));
    EXPECT_EQ(tutti[1].Note.get(), QString());
}

TEST_F(TrovaTest, ARecordChangedSinceTheSearchIsNotHandedOver)
{
    Archivia({{{"Cognome", QStringLiteral("Rossi")}, {"Nome", QStringLiteral("Mario")}}});
    dlg->btnCercaClick();
    // Changes the record behind the open list, whose line still shows Rossi.
    Archive<TRecCliente>(ArchivioClienti()).Overwrite(1, Cliente({{"Cognome", QStringLiteral("Neri")}}));
    // A marker that would be overwritten if the record were loaded after all.
    frmClienti->txtCognome->setText(QStringLiteral("prima"));
    dlg->lstRecords->SetItemIndex(0);
    dlg->lstRecordsDblClick();
    ASSERT_EQ(ui().shown.size(), 1u);
    EXPECT_EQ(ui().shown[0].kind, QStringLiteral("warning"));
    EXPECT_TRUE(ui().shown[0].text.startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_EQ(frmClienti->txtCognome->text(), QStringLiteral("prima"));
    EXPECT_EQ(frmClienti->lblPosizione->text(), QString());
    // The picker closes even so, leaving the form as it was and without a position.
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(TrovaTest, ClientiTakesTheWholeRecordWithItsPosition)
{
    // Six fillers push the wanted record to number 7, while the search lists it alone in row 0.
    // The position expected at the end is therefore the record number and cannot be mistaken for
    // the row.
    std::vector<ValoriCliente> sette(6, ValoriCliente{{"Cognome", QStringLiteral("Altro")}});
    sette.push_back({{"Cognome", QStringLiteral(" Settimo ")}, {"Nome", QStringLiteral("Sette")},
                     {"ProvRes", QStringLiteral("TO")}, {"Ricontatta", QStringLiteral("Sì")},
                     {"File[2]", QStringLiteral("b.pdf")}, {"Desc[2]", QStringLiteral("Bi")}});
    Archivia(sette);
    frmClienti->Show();
    // Must be queued before the button is pressed, because the picker runs modally inside that
    // click.
    ui().modalScripts.push_back([](TForm *f) {
        auto *d = static_cast<TfrmTrovaClienti *>(f);
        d->txtCognome->setText(QStringLiteral("sett"));
        d->btnCercaClick();
        d->lstRecords->SetItemIndex(0);
        d->lstRecordsDblClick();
    });
    frmClienti->cmdTrovaClick();
    // The stored blanks around the name are gone once it reaches the form.
    EXPECT_EQ(frmClienti->txtCognome->text(), QStringLiteral("Settimo"));
    EXPECT_EQ(frmClienti->txtProvRes->currentText(), QStringLiteral("TO"));
    EXPECT_TRUE(frmClienti->chkRicontatta->isChecked());
    // Attachment fields are numbered from 1 in the archive as on the form: File[2] fills
    // lblFile02.
    EXPECT_EQ(frmClienti->lblFile02->text(), QStringLiteral("b.pdf"));
    EXPECT_EQ(frmClienti->lblDesc02->text(), QStringLiteral("Bi"));
    EXPECT_EQ(frmClienti->lblPosizione->text(), QStringLiteral("7"));
}

TEST_F(TrovaTest, EveryCallerReceivesItsFields)
{
    Archivia({{{"Cognome", QStringLiteral(" Rossi ")}, {"Nome", QStringLiteral("Mario ")},
               {"Ditta", QStringLiteral("Rossi & Figli")}, {"Sesso", QStringLiteral("M")},
               {"Recapito", QStringLiteral("333 1")}, {"IndirizzoRes", QStringLiteral("Via Po 2")},
               {"ProvRes", QStringLiteral("TO")}, {"ComuneRes", QStringLiteral("Torino")},
               {"CapRes", QStringLiteral("10100")}, {"DataNasc", QStringLiteral("01/01/1970")},
               {"ComuneNasc", QStringLiteral("Asti")}, {"ProvNasc", QStringLiteral("AT")},
               {"TelCel", QStringLiteral("347 2")}, {"Pec", QStringLiteral("ROSSI@PEC.IT")},
               {"Email", QStringLiteral("rossi@a.it")}, {"CodFisc", QStringLiteral("RSSMRA70A01L219X")},
               {"PartitaIva", QStringLiteral("01234567890")}, {"TipoPat", QStringLiteral("B")},
               {"NumPat", QStringLiteral("TO123")}, {"EnteRil", QStringLiteral("UCO")},
               {"DataRil", QStringLiteral("01/01/1990")}, {"DataSca", QStringLiteral("01/01/2030")},
               {"Conducente", QStringLiteral("Anna Rossi")}, {"CodiceDest", QStringLiteral("XYZ1234")}}});
    // Fields shared by both kinds of contract. Surname and name are trimmed and joined, so " Rossi
    // " and "Mario " become "Rossi Mario".
    const std::vector<std::pair<QString, QString>> contratto = {
        {"txtCliente", "Rossi Mario"}, {"txtSesso", "M"}, {"txtIndirizzoRes", "Via Po 2"}, {"txtComuneRes", "Torino"},
        {"txtProvRes", "TO"}, {"txtCapRes", "10100"}, {"txtCodFisc", "RSSMRA70A01L219X"}, {"txtRecapito", "333 1"},
        {"txtDataNasc", "01/01/1970"}, {"txtComuneNasc", "Asti"}, {"txtProvNasc", "AT"}};
    // The contract without driver takes the same fields plus the licence and the additional
    // driver.
    auto patente = contratto;
    patente.insert(patente.end(), {{"txtTipoPat", "B"}, {"txtNumPat", "TO123"}, {"txtEnteRil", "UCO"},
                                   {"txtDataRil", "01/01/1990"}, {"txtDataSca", "01/01/2030"},
                                   {"txtConducente", "Anna Rossi"}});
    // Quotes and delivery notes have the same customer fields, under names of their own.
    const std::vector<std::pair<QString, QString>> documento = {
        {"txtCliente", "Rossi Mario"}, {"txtViaCliente", "Via Po 2"}, {"txtCapCliente", "10100"},
        {"txtCittaCliente", "Torino"}, {"txtProvCliente", "TO"}, {"txtCodFiscCliente", "RSSMRA70A01L219X"},
        {"txtIvaCliente", "01234567890"}};
    struct {
        QString tag;
        TForm *form;
        // Presses the form's own button, so the test covers the way each caller opens the picker
        // and takes the record back.
        std::function<void()> apri;
        std::vector<std::pair<QString, QString>> attesi;
    } casi[] = {
        {"flotta", frmFlotta, [] { frmFlotta->impAutomezzoClick(); },
         {{"txtConducente", "Rossi Mario"}, {"txtCodFisc", "RSSMRA70A01L219X"}, {"txtRecapito", "333 1"}}},
        {"prenotazioni", frmPrenotazioni, [] { frmPrenotazioni->impClienteClick(); },
         {{"txtCliente", "Rossi Mario"}, {"txtCodFisc", "RSSMRA70A01L219X"}, {"txtRecapito", "333 1"},
          {"txtTelCel", "347 2"}, {"txtEmail", "rossi@a.it"}}},
        {"contrattinsc", frmContrattiNSC, [] { frmContrattiNSC->impClienteClick(); }, patente},
        {"contrattincc", frmContrattiNCC, [] { frmContrattiNCC->impClienteClick(); }, contratto},
        {"preventivi", frmPreventivi, [] { frmPreventivi->impClienteClick(); }, documento},
        {"ddt", frmDDT, [] { frmDDT->impClienteClick(); }, documento},
        {"fatturexml", frmFattureXML, [] { frmFattureXML->impDenominazioneClienteClick(); },
         {{"txtDenominazioneCliente", "Rossi & Figli"}, {"txtCognomeCliente", "Rossi"}, {"txtNomeCliente", "Mario"},
          {"txtIdCodiceCliente", "01234567890"}, {"txtCodFiscCliente", "RSSMRA70A01L219X"},
          {"txtCodiceDest", "XYZ1234"}, {"txtPecDest", "ROSSI@PEC.IT"}, {"txtIndirizzoCliente", "Via Po 2"},
          {"txtComuneCliente", "Torino"}, {"txtCapCliente", "10100"}, {"txtProvCliente", "TO"}}},
    };
    for (const auto &c : casi) {
        QString tag;
        // The script runs during apri() in this same pass, so it may safely write to the local tag
        // by reference.
        ui().modalScripts.push_back([&tag](TForm *f) {
            auto *d = static_cast<TfrmTrovaClienti *>(f);
            tag = d->lblMemory->text();
            d->btnCercaClick();
            d->lstRecords->SetItemIndex(0);
            d->lstRecordsDblClick();
        });
        c.apri();
        // Also proves that the picker opened: otherwise the tag would still be empty.
        EXPECT_EQ(tag, c.tag);
        for (const auto &[nome, valore] : c.attesi)
            EXPECT_EQ(ControlText(Control(c.form, nome)), valore) << c.tag.toStdString() << " " << nome.toStdString();
    }
    // The contract with driver takes no licence data.
    EXPECT_EQ(frmContrattiNCC->findChild<QWidget *>(QStringLiteral("txtTipoPat")), nullptr);
}

TEST_F(TrovaTest, TagsAreComparedExactlyAfterTrimming)
{
    Archivia({{{"Cognome", QStringLiteral("Rossi")}, {"Nome", QStringLiteral("Mario")}}});
    // The register's own tag loads the card; any other hands the record back
    // to whoever opened the picker, which writes no other form by itself.
    struct {
        const char *tag;
        bool scheda;
    } casi[] = {{" clienti ", true}, {"Clienti", false}, {"lblMemory", false}, {"", false}};
    // Blanks around the tag are ignored but case is not, so "Clienti" does not load the card.
    for (const auto &c : casi) {
        frmClienti->txtCognome->setText(QStringLiteral("prima"));
        frmContrattiNCC->txtCliente->setText(QStringLiteral("prima"));
        // Built on the contract form, to show that being the owner is not enough to receive the
        // customer.
        dlg = std::make_unique<TfrmTrovaClienti>(frmContrattiNCC);
        dlg->lblMemory->setText(QString::fromLatin1(c.tag));
        dlg->Show();
        dlg->btnCercaClick();
        dlg->lstRecords->SetItemIndex(0);
        dlg->lstRecordsDblClick();
        EXPECT_FALSE(dlg->isVisible()) << c.tag;
        EXPECT_EQ(frmClienti->txtCognome->text(), c.scheda ? QStringLiteral("Rossi") : QStringLiteral("prima"))
            << c.tag;
        // Exactly one of the two happens: the card is loaded or the record is left in Scelta(). An
        // ASSERT, since the record is read next.
        ASSERT_EQ(dlg->Scelta().has_value(), !c.scheda) << c.tag;
        if (!c.scheda) {
            EXPECT_EQ(CognomeNome(*dlg->Scelta()), QStringLiteral("Rossi Mario")) << c.tag;
        }
        EXPECT_EQ(frmContrattiNCC->txtCliente->text(), QStringLiteral("prima")) << c.tag;
    }
    EXPECT_TRUE(ui().shown.empty());
}

TEST(ListaSchede, LinesAddedOneByOneTakeTheirPlaceAndKeepTheirRecord)
{
    TElenco lista;
    // Each entry goes to its sorted place, ignoring case, and after those equal to it. "ALFA"
    // comes last, yet lands right behind "Alfa", and the second "beta" behind the first. The
    // numbers travel with their texts, giving 3, 5, 2, 4, 1.
    const std::pair<const char *, int> voci[] = {{"_sotto", 1}, {"beta", 2}, {"Alfa", 3}, {"beta", 4}, {"ALFA", 5}};
    for (const auto &[testo, record] : voci)
        AggiungiVoce(&lista, QString::fromLatin1(testo), record);
    QStringList testi;
    std::vector<int> record;
    for (int i = 0; i < lista.Count(); ++i) {
        testi << lista.Testo(i);
        record.push_back(lista.Voce(i).record);
    }
    EXPECT_EQ(testi, (QStringList{"Alfa", "ALFA", "beta", "beta", "_sotto"}));
    EXPECT_EQ(record, (std::vector<int>{3, 5, 2, 4, 1}));
}

TEST(Posta, SubjectAndBodyAreEncoded)
{
    // An unencoded & would end the subject at "Conferma ". The line break becomes %0D%0A and è its
    // two UTF-8 bytes, %C3%A8, while the address stays readable and the whole link stands in
    // quotes.
    EXPECT_EQ(ComandoMailto(QStringLiteral("a@b.it"), QStringLiteral("Conferma & saldo"), QStringLiteral("Riga 1\r\nè ok?")),
              QStringLiteral("\"mailto:a@b.it?subject=Conferma%20%26%20saldo&body=Riga%201%0D%0A%C3%A8%20ok%3F\""));
}
