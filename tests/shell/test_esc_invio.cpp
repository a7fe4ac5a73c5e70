/*
 * Drives the program's windows with simulated keys and checks what Escape and Enter do, along with
 * typing in year fields and combos. A case usually shows a window, makes it the active one, sends
 * keys to a widget and then reads visibility, field text and list rows. The fixture's ui() holds
 * the messages the windows raise and the answers scripted for them, so clearing it at the right
 * moment decides which messages a check covers. The frm... windows are shared objects reused from
 * case to case, while others are built for one test or one case. Many tests walk a table of cases
 * and name the case in the failure text.
 */
#include "common/storage/AppDir.h"
#include "common/forms/Numerazione.h"
#include "common/forms/RegistroForm.h"
#include "common/forms/SchedaForm.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/ApriContratto.h"
#include "contracts/Privacy.h"
#include "contracts/StampaContrattoNSC.h"
#include "contracts/StampaNCC.h"
#include "customers/Archivio.h"
#include "customers/Clienti.h"
#include "customers/TrovaClienti.h"
#include "documents/Crea_PDF_DDT.h"
#include "documents/Crea_PDF_Prev.h"
#include "documents/DDT.h"
#include "documents/DatiVeicolo.h"
#include "documents/MenuPreventivi.h"
#include "documents/Preventivi.h"
#include "documents/StampaPrev.h"
#include "fines/Multe.h"
#include "fleet/Flotta.h"
#include "fines/StampaRicorso.h"
#include "invoices/AliquoteIva.h"
#include "invoices/FattureXML.h"
#include "invoices/ImpProvince.h"
#include "invoices/ImportaPreventivi.h"
#include "invoices/StampaFat.h"
#include "planner/Giorno.h"
#include "planner/Intervallo.h"
#include "planner/MenuDisponibili.h"
#include "planner/Planning.h"
#include "planner/RiepPrenotazioni.h"
#include "rates/Listino.h"
#include "rates/Tariffario.h"
#include "bookings/Prenotazioni.h"
#include "bookings/RiepGiornalieroPren.h"
#include "maintenance/Scadenzario.h"
#include "reports/MenuRiepCosti.h"
#include "reports/RiepCosti.h"
#include "reports/Statistiche.h"
#include "shell/AllegaCartella.h"
#include "shell/CambiaPassword.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/Logo.h"
#include "shell/PartitaIva.h"
#include "shell/Password.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Magazzino.h"
#include "support/ListaCombo.h"
#include "support/TestEnv.h"

#include <QAbstractItemView>
#include <QDirIterator>
#include <QFileInfo>
#include <QTest>

namespace {

// What the program folder holds: every file with its size and last change.
QStringList Cartella()
{
    QStringList r;
    // Subfolders are walked too, so a file written into a nested folder also changes the result.
    for (QDirIterator it(AppDir(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo f(it.next());
        // The time is in milliseconds, so a file rewritten with the same length still gives a
        // different line, provided its timestamp moved.
        r << f.filePath() + u' ' + QString::number(f.size()) + u' '
                 + QString::number(f.lastModified().toMSecsSinceEpoch());
    }
    // QDirIterator promises no order, so without the sort two snapshots of an unchanged folder
    // could compare as different.
    r.sort();
    return r;
}

// Where a key typed in a shown window lands.
QWidget *Fuoco(TForm *f) { return f->focusWidget() ? f->focusWidget() : f; }

// Returns a factory instead of a window, so a table can list many window types while each is built
// when its own case runs. The owner pointer is copied into the lambda when the table is filled;
// the caller of the factory owns the window it gets.
template <class T> std::function<std::unique_ptr<TForm>()> Crea(QWidget *owner)
{
    return [owner] { return std::make_unique<T>(owner); };
}

// Adds nothing to FormsEnv; it gives these tests a suite name of their own.
class EscInvioTest : public FormsEnv {};

// Each case builds a window, optionally works in it, then presses Escape once. Three things must
// hold afterwards: the window is hidden, no message was raised, and the program folder has the
// same files, sizes and times as just before the key.
TEST_F(EscInvioTest, EscapePressesTheCancelCommandAndNothingIsDone)
{
    struct Caso {
        const char *nome;
        // Must be set in each case, since the loop calls it unchecked; prima may be left empty and
        // is tested before the call.
        std::function<std::unique_ptr<TForm>()> crea;
        // What the user did before Escape, the window still open.
        std::function<void(TForm *)> prima;
    };
    const Caso casi[] = {
        {"quote PDF after Crea PDF and No", Crea<TfrmCrea_PDF_Prev>(frmPreventivi),
         [this](TForm *f) {
             // The answer is queued before the click because the click raises the confirmation
             // that consumes it.
             ui().messageAnswers = {mrNo};
             static_cast<TStampaDocumento *>(f)->btnStampa->click();
             // An ASSERT inside this lambda leaves the lambda only; the test is marked failed, but
             // the loop still goes on to press Escape.
             ASSERT_EQ(ui().texts(QStringLiteral("confirmation")).size(), 1);
             // The PDF has to exist already at this point, so the case covers Escape after a
             // document was really produced, not just a window opened and left.
             ASSERT_TRUE(QFileInfo::exists(path(QStringLiteral("Preventivo.pdf"))));
         }},
        {"transport document PDF", Crea<TfrmCrea_PDF_DDT>(frmDDT), {}},
        {"Stampa scheda", Crea<TfrmStampaPrev>(frmPreventivi), {}},
        {"Stampa fattura", Crea<TfrmStampaFat>(frmFattureXML), {}},
        {"RTF", Crea<TfrmStampaRicorso>(frmMulte), {}},
        {"contract RTF", Crea<TfrmStampaContrattoNSC>(frmContrattiNSC), {}},
        {"contract print", Crea<TfrmStampaNCC>(frmContrattiNCC), {}},
        {"privacy", Crea<TfrmPrivacy>(frmContrattiNSC), {}},
        {"logo", Crea<TfrmLogo>(frmMagazzino), {}},
        {"numbering", Crea<TfrmNumerazione>(frmDDT), {}},
        {"attachments", Crea<TfrmAllegaCartella>(frmClienti), {}},
        {"VAT rates", Crea<TfrmAliquoteIva>(frmFattureXML),
         [](TForm *f) { QTest::keyClicks(static_cast<TfrmAliquoteIva *>(f)->txtIva01, QStringLiteral("5")); }},
        {"stock update", Crea<TfrmGiacenza>(frmMagazzino),
         [](TForm *f) { QTest::keyClicks(static_cast<TfrmGiacenza *>(f)->txtAggiunta, QStringLiteral("7")); }},
        {"tyre data", Crea<TfrmDatiPneumatici>(frmMagazzino), {}},
        {"vehicle data", Crea<TfrmDatiVeicolo>(frmPreventivi), {}},
        {"planner day", Crea<TfrmGiorno>(frmMagazzino), {}},
        {"planner interval", Crea<TfrmIntervallo>(frmMagazzino), {}},
        {"password change",
         [] { return std::make_unique<TfrmCambiaPassword>(); },
         [](TForm *f) {
             // Leaves the field filled in and unconfirmed, so Escape is tried with input pending
             // and must still close without a question.
             QTest::keyClicks(static_cast<TfrmCambiaPassword *>(f)->txtPasswordOld, QStringLiteral("vecchia"));
         }},
        // The full-screen result windows, each of their panels.
        {"price list choice", Crea<TfrmListino>(frmTariffario), {}},
        {"price list", Crea<TfrmListino>(frmTariffario),
         [](TForm *f) {
             auto *l = static_cast<TfrmListino *>(f);
             // The click moves from the choice panel to the results panel, so the two price list
             // cases press Escape on different panels of one window type.
             l->btnVisualizza->click();
             ASSERT_TRUE(l->panContainer->isVisible());
         }},
        {"income summary", [] { return std::make_unique<TfrmRiepCosti>(); }, {}},
    };
    // The windows are destroyed at the end of each pass through the unique_ptr, so a case starts
    // with a new window.
    for (const auto &c : casi) {
        ui().clear();
        std::unique_ptr<TForm> f = c.crea();
        f->Show();
        // The window is made active so that focus inside it works as it does for a user; Fuoco
        // then finds the widget that would get the key.
        QApplication::setActiveWindow(f.get());
        if (c.prima)
            c.prima(f.get());
        // Guards against a hollow pass: if the preparation had already closed the window, the
        // check for a hidden window after Escape would prove nothing.
        ASSERT_TRUE(f->isVisible()) << c.nome;
        // Taken after prima, so files made by the preparation belong to the starting state and
        // only changes after this point count.
        const QStringList cartella = Cartella();
        // Drops the messages raised while showing and preparing the window, such as the
        // confirmation in the quote PDF case. What is found in shown afterwards comes from Escape.
        ui().clear();
        // The key goes to the focused widget, not straight to the window, so a field or list that
        // swallowed Escape would make the case fail.
        QTest::keyClick(Fuoco(f.get()), Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible()) << c.nome;
        EXPECT_TRUE(ui().shown.empty()) << c.nome;
        EXPECT_EQ(Cartella(), cartella) << c.nome;
    }
}

// Covers two kinds of list. The customer search passes the chosen record to the customer card, and
// the province picker writes the chosen row into an invoice field; in both, Enter also closes the
// window.
TEST_F(EscInvioTest, EnterOnTheSelectedRowDoesWhatADoubleClickDoes)
{
    // A result list: the record of the row is handed over.
    Archivia({{{"Cognome", QStringLiteral("Rossi")}, {"Nome", QStringLiteral("Mario")}},
              {{"Cognome", QStringLiteral("Bianchi")}, {"Nome", QStringLiteral("Anna")}}});
    TfrmTrovaClienti trova(frmClienti);
    trova.lblMemory->setText(QStringLiteral("clienti"));
    trova.Show();
    QApplication::setActiveWindow(&trova);
    trova.btnCercaClick();
    // An ASSERT, because the lines below read row 0 and may select row 1; with fewer rows they
    // would have nothing valid to work on.
    ASSERT_EQ(trova.lstRecords->Count(), 2);
    // No row selected: Enter does nothing.
    trova.lstRecords->SetItemIndex(-1);
    // The list still holds two rows here, so a handler that fell back to the first row would close
    // the window and be caught.
    QTest::keyClick(trova.lstRecords, Qt::Key_Return);
    EXPECT_TRUE(trova.isVisible());
    // The position label is still empty, which shows that no record reached the customer card.
    EXPECT_EQ(frmClienti->lblPosizione->text(), QString());
    // The order of the rows is not assumed: row 0 is taken if it starts with Rossi, otherwise row
    // 1, the other of the two.
    const int rossi = trova.lstRecords->Testo(0).startsWith(QStringLiteral("Rossi")) ? 0 : 1;
    trova.lstRecords->SetItemIndex(rossi);
    QTest::keyClick(trova.lstRecords, Qt::Key_Return);
    EXPECT_FALSE(trova.isVisible());
    EXPECT_EQ(frmClienti->txtCognome->text(), QStringLiteral("Rossi"));
    // Rossi was archived first, so the position is 1 whichever row the record had in the list.
    EXPECT_EQ(frmClienti->lblPosizione->text(), QStringLiteral("1"));

    // A picker: the row goes into the invoice field, the keypad's Enter as well.
    ui().modalScripts.push_back([](TForm *f) {
        auto *province = static_cast<TfrmImpProvince *>(f);
        QApplication::setActiveWindow(province);
        // indexOf gives -1 when the text is missing. That would select no row, and the checks on
        // the closed window and on the field would then fail.
        province->lstRecords->SetItemIndex(province->lstRecords->Righe().indexOf(QStringLiteral("TO - Torino")));
        // Qt has two codes: Key_Return for the main key and Key_Enter with the keypad modifier for
        // the numeric pad. A handler that knew only the first would fail here.
        QTest::keyClick(province->lstRecords, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_FALSE(province->isVisible());
    });
    // The script has to be queued before this call, since it runs on the picker opened from inside
    // it and the field is checked right after the return.
    frmFattureXML->ApriTabella(QStringLiteral("provditta"));
    EXPECT_EQ(frmFattureXML->txtProvDitta->text(), QStringLiteral("TO - Torino"));
    // Comparing the whole list also shows that picking the row raised no further message.
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral(" Tabella province italiane")});
}

// Three kinds of field are tried: one that opens a list, one that searches within a list, and the
// code checks. For the checks the expected result is not written down but taken from the button,
// so the test compares two ways of giving one command.
TEST_F(EscInvioTest, EnterInTheOneFieldPressesTheCommand)
{
    // The price-list name: Visualizza lists the cards of that list.
    {
        // The inner block ends the life of this archive object before the price list window is
        // built and reads the card.
        const Archive<TRecTariffa> a(ArchivioTariffario());
        // The braces value-initialise the record, so the fields not set below do not hold leftover
        // memory.
        TRecTariffa r{};
        r.DescList = QStringLiteral("Giornaliera");
        r.Listino = QStringLiteral("Estate");
        a.Append(r);
    }
    TfrmListino listino(frmTariffario);
    listino.Show();
    QApplication::setActiveWindow(&listino);
    // Typed in lower case while the card says Estate: the match must ignore case, and the title
    // must show the text as typed.
    QTest::keyClicks(listino.txtTipologia, QStringLiteral("estate"));
    QTest::keyClick(listino.txtTipologia, Qt::Key_Return);
    EXPECT_TRUE(listino.panContainer->isVisible());
    EXPECT_EQ(listino.titTipologia->text(), QStringLiteral("estate"));
    EXPECT_EQ(listino.lstRecords->Count(), 1);

    // The province table: Trova selects the next row holding the text.
    TfrmImpProvince province(frmFattureXML);
    province.Show();
    QApplication::setActiveWindow(&province);
    // The text is in lower case and stands in the middle of the row, so TO - Torino is found
    // neither by exact case nor by its beginning.
    QTest::keyClicks(province.txtTrova, QStringLiteral("torino"));
    QTest::keyClick(province.txtTrova, Qt::Key_Return);
    // Stops the test when nothing was found, so that Testo is not asked for row -1.
    ASSERT_GE(province.lstRecords->ItemIndex(), 0);
    EXPECT_EQ(province.lstRecords->Testo(province.lstRecords->ItemIndex()), QStringLiteral("TO - Torino"));
    // Enter in the search field must only move the selection. Compare Enter on the list itself,
    // which takes the row and closes the window.
    EXPECT_TRUE(province.isVisible());
    EXPECT_TRUE(ui().shown.empty());

    // The code checks: Enter gives the verdict that Controlla gives.
    const auto verdetto = [this](TDialogoControllo &d, QLineEdit *campo, const QString &testo, bool invio) {
        // Cleared on each call, because the result below relies on exactly one message having been
        // raised by this run.
        ui().clear();
        d.Show();
        QApplication::setActiveWindow(&d);
        // The dialogs are reused between runs, so text left by the previous one would otherwise be
        // joined to the new code.
        campo->clear();
        QTest::keyClicks(campo, testo);
        if (invio)
            QTest::keyClick(campo, Qt::Key_Return);
        else
            d.btnControlla->click();
        // The pair holds the message text and whether the dialog stayed open. With no message, or
        // more than one, the text comes back empty, and the caller's ASSERT rejects that for the
        // button run.
        return std::make_pair(ui().shown.size() == 1 ? ui().shown[0].text : QString(), d.isVisible());
    };
    TfrmCodFisc cf;
    TfrmPartitaIva piva;
    TfrmIban iban;
    TfrmCarta carta;
    // The two codes given to cf differ only in their last letter, the check character, so the same
    // field is tried with two different endings.
    const struct {
        TDialogoControllo *d;
        QLineEdit *campo;
        const char *testo;
    } casi[] = {
        {&cf, cf.txtCodFisc, "RSSMRA85T10A562S"}, {&cf, cf.txtCodFisc, "RSSMRA85T10A562X"},
        {&piva, piva.txtPartitaIva, "12345678903"}, {&iban, iban.txtIban, "IT60X0542811101000000123456"},
        {&carta, carta.txtNumero, "4000"},
    };
    for (const auto &c : casi) {
        // The button run comes first and sets the expected pair; the Enter run below must match it
        // in both text and visibility.
        const auto atteso = verdetto(*c.d, c.campo, QString::fromLatin1(c.testo), false);
        // Without this, two runs that both raised no message would compare as equal and pass.
        ASSERT_FALSE(atteso.first.isEmpty()) << c.testo;
        EXPECT_EQ(verdetto(*c.d, c.campo, QString::fromLatin1(c.testo), true), atteso) << c.testo;
        // Closed explicitly because the check may leave the dialog open, and the next case may use
        // the same one.
        c.d->Close();
    }
}

// The same search window is used three times, with one, three and no results. It shows that the
// selection is set again by each search and does not carry over from the one before.
TEST_F(EscInvioTest, AResultListStartsOnItsFirstRowForTheArrowsAndEnter)
{
    TfrmTrovaClienti trova(frmClienti);
    trova.lblMemory->setText(QStringLiteral("clienti"));
    // Shows the window again because Enter on a row closes it, repeats the search and puts the
    // focus on the list, ready for the arrow keys.
    const auto cerca = [&] {
        trova.Show();
        QApplication::setActiveWindow(&trova);
        trova.btnCercaClick();
        trova.lstRecords->setFocus();
    };
    // One row: Down keeps it, Enter opens it.
    Archivia({{{"Cognome", QStringLiteral("Rossi")}, {"Nome", QStringLiteral("Mario")}}});
    cerca();
    ASSERT_EQ(trova.lstRecords->Count(), 1);
    EXPECT_EQ(trova.lstRecords->ItemIndex(), 0);
    // Row 0 is also the last row here, so Down must neither wrap round nor clear the selection.
    QTest::keyClick(trova.lstRecords, Qt::Key_Down);
    EXPECT_EQ(trova.lstRecords->ItemIndex(), 0);
    QTest::keyClick(trova.lstRecords, Qt::Key_Return);
    EXPECT_FALSE(trova.isVisible());
    EXPECT_EQ(frmClienti->txtCognome->text(), QStringLiteral("Rossi"));
    EXPECT_EQ(frmClienti->lblPosizione->text(), QStringLiteral("1"));

    // Three rows: the arrows move from the first, Enter opens the row reached.
    Archivia({{{"Cognome", QStringLiteral("Bianchi")}, {"Nome", QStringLiteral("Anna")}},
              {{"Cognome", QStringLiteral("Verdi")}, {"Nome", QStringLiteral("Luca")}}});
    cerca();
    // The second Archivia call adds to the archive: one record from before plus two new ones gives
    // three rows.
    ASSERT_EQ(trova.lstRecords->Count(), 3);
    EXPECT_EQ(trova.lstRecords->ItemIndex(), 0);
    QTest::keyClick(trova.lstRecords, Qt::Key_Down);
    QTest::keyClick(trova.lstRecords, Qt::Key_Down);
    // Two Downs go from row 0 to 1 to 2; the Up that follows returns to 1, a row that is neither
    // first nor last.
    EXPECT_EQ(trova.lstRecords->ItemIndex(), 2);
    QTest::keyClick(trova.lstRecords, Qt::Key_Up);
    ASSERT_EQ(trova.lstRecords->ItemIndex(), 1);
    // Read before Enter, while the list is still on screen; the surname on the card is then
    // compared with the start of this text.
    const QString scelta = trova.lstRecords->Testo(1);
    QTest::keyClick(trova.lstRecords, Qt::Key_Return);
    EXPECT_FALSE(trova.isVisible());
    EXPECT_TRUE(scelta.startsWith(frmClienti->txtCognome->text())) << scelta.toStdString();
    EXPECT_TRUE(ui().shown.empty());

    // A search that finds nothing selects nothing.
    trova.Show();
    trova.txtCognome->setText(QStringLiteral("Nessuno"));
    trova.btnCercaClick();
    EXPECT_EQ(trova.lstRecords->Count(), 0);
    // The earlier search left a row selected, so -1 also shows that the old index was dropped
    // along with the rows.
    EXPECT_EQ(trova.lstRecords->ItemIndex(), -1);
    trova.Close();
}

// One routine runs over five window types. It fills their lists with the same three rows, so the
// outcome does not depend on archived data, and then searches with Enter alone.
TEST_F(EscInvioTest, EnterInTheFindFieldOfAResultListFinds)
{
    const std::pair<const char *, std::function<std::unique_ptr<TForm>()>> casi[] = {
        {"customer search", Crea<TfrmTrovaClienti>(frmClienti)},
        {"price list", Crea<TfrmListino>(frmTariffario)},
        {"income summary", [] { return std::make_unique<TfrmRiepCosti>(); }},
        {"planner days", Crea<TfrmRiepPrenotazioni>(frmPlanning)},
        {"province table", Crea<TfrmImpProvince>(frmFattureXML)},
    };
    for (const auto &[nome, crea] : casi) {
        ui().clear();
        std::unique_ptr<TForm> f = crea();
        f->Show();
        QApplication::setActiveWindow(f.get());
        // Looked up by object name because the table holds plain TForm pointers; a window whose
        // field or list is named otherwise stops the test at the ASSERT below.
        auto *trova = f->findChild<QLineEdit *>(QStringLiteral("txtTrova"));
        auto *lista = f->findChild<TElenco *>(QStringLiteral("lstRecords"));
        ASSERT_TRUE(trova && lista) << nome;
        // Replaces whatever rows the window loaded. Two of the three contain the searched word, so
        // there is a second match to go on to.
        lista->Imposta({{QStringLiteral("alfa uno"), 1}, {QStringLiteral("beta due"), 2},
                        {QStringLiteral("gamma due"), 3}});
        // In some windows the list sits on a panel that is hidden until there are results; it is
        // shown here directly, without running the window's own search.
        lista->parentWidget()->show();
        EXPECT_EQ(lista->ItemIndex(), 0) << nome;
        trova->setFocus();
        QTest::keyClicks(trova, QStringLiteral("DUE"));
        QTest::keyClick(trova, Qt::Key_Return);
        // The search starts from row 0, alfa uno, which does not match, and stops at row 1, beta
        // due, although DUE was typed in capitals.
        EXPECT_EQ(lista->ItemIndex(), 1) << nome;
        // Enter again goes on to the next line holding the text.
        QTest::keyClick(trova, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(lista->ItemIndex(), 2) << nome;
        // The focus has to stay in the field, or a user could not press Enter again to reach the
        // next match.
        EXPECT_TRUE(trova->hasFocus()) << nome;
        EXPECT_TRUE(f->isVisible()) << nome;
        EXPECT_TRUE(ui().shown.empty()) << nome;
        f->Close();
    }
}

// These windows are shared objects, so the loops show the same one again for the second pass. The
// login comes last and is checked by the count of program ends as well as by its visibility.
TEST_F(EscInvioTest, EscapeClosesTheChartTheSummaryPeriodAndTheLogin)
{
    // The chart, on its year panel and on the chart.
    for (bool grafico : {false, true}) {
        frmStatistiche->Show();
        QApplication::setActiveWindow(frmStatistiche);
        if (grafico) {
            frmStatistiche->btnApriClick();
            ASSERT_TRUE(frmStatistiche->panContainer->isVisible());
            // Moves the focus to a button on the chart panel, so Escape starts from there and not
            // from the year field.
            frmStatistiche->btnTorta->setFocus();
        }
        QTest::keyClick(Fuoco(frmStatistiche), Qt::Key_Escape);
        EXPECT_FALSE(frmStatistiche->isVisible()) << grafico;
    }
    // The period of the income summary, from an edit and from a day list.
    for (bool lista : {false, true}) {
        frmMenuRiepCosti->Show();
        QApplication::setActiveWindow(frmMenuRiepCosti);
        // The first pass leaves the focus where the window puts it; the second starts from the
        // combo, which could otherwise keep Escape for itself.
        if (lista)
            frmMenuRiepCosti->txtGiornoInizio->setFocus();
        QTest::keyClick(Fuoco(frmMenuRiepCosti), Qt::Key_Escape);
        EXPECT_FALSE(frmMenuRiepCosti->isVisible()) << lista;
    }
    // Nothing was cleared since the start of the test, so this covers both passes of both loops.
    EXPECT_TRUE(ui().shown.empty());
    // The login: as Esci, the program ends.
    frmPassword->Show();
    QApplication::setActiveWindow(frmPassword);
    QTest::keyClick(Fuoco(frmPassword), Qt::Key_Escape);
    EXPECT_FALSE(frmPassword->isVisible());
    // The request to end is counted by the test environment, so the test process goes on; exactly
    // one is expected.
    EXPECT_EQ(ui().terminated, 1);
}

// For each window the year is typed with stray characters and Enter is pressed once. A counter on
// the button's clicked signal tells whether that single key gave the command.
TEST_F(EscInvioTest, AYearBoxOpensOnTheFirstEnter)
{
    // Built here because it needs an owner and a setting of its own; the other windows in the
    // table are the shared ones.
    TfrmImportaPreventivi importa(frmFattureXML);
    importa.lblMemory->setText(QStringLiteral("fatturexml"));
    struct Caso {
        const char *nome;
        TForm *finestra;
        QLineEdit *anno;
        QPushButton *apri;
    };
    const Caso casi[] = {
        {"quotes", frmMenuPreventivi, frmMenuPreventivi->txtAnnoPreventivi, frmMenuPreventivi->btnApriPreventivi},
        {"transport documents", frmMenuPreventivi, frmMenuPreventivi->txtAnnoDDT, frmMenuPreventivi->btnApriDDT},
        {"invoice quote import", &importa, importa.txtAnno, importa.btnApri},
        {"chart", frmStatistiche, frmStatistiche->txtAnno, frmStatistiche->btnApri},
        {"bookings", frmPrenotazioni, frmPrenotazioni->txtAnno, frmPrenotazioni->btnApri},
        {"deadlines", frmScadenzario, frmScadenzario->txtAnno, frmScadenzario->btnApri},
        {"vehicle invoices", frmMenuDisponibili, frmMenuDisponibili->txtAnnoFatture, frmMenuDisponibili->btnApriFatture},
    };
    for (const auto &c : casi) {
        ui().clear();
        c.finestra->Show();
        QApplication::setActiveWindow(c.finestra);
        // Starts from zero in each case, so clicks made for an earlier window are not counted.
        int aperture = 0;
        // The lambda holds a reference to a local variable of this pass, while the button lives
        // on. The connection must therefore be cut before the pass ends, as is done below.
        const auto conta = QObject::connect(c.apri, &QPushButton::clicked, [&aperture] { ++aperture; });
        c.anno->clear();
        c.anno->setFocus();
        // Only digits are taken.
        QTest::keyClicks(c.anno, QStringLiteral("2a0 2x5"));
        // Of 2a0 2x5 the letters a and x and the space are dropped, which leaves 2025.
        EXPECT_EQ(c.anno->text(), QStringLiteral("2025")) << c.nome;
        QTest::keyClick(c.anno, Qt::Key_Return);
        // Exactly one: zero would mean that the first Enter was spent on something else, two that
        // the command ran twice.
        EXPECT_EQ(aperture, 1) << c.nome;
        QObject::disconnect(conta);
        c.finestra->Close();
    }
    // The chart opened on that year.
    EXPECT_EQ(frmStatistiche->lblTitolo->text(),
              QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno 2025."));
}

// Every list-only combo of the program: a character typed chooses the item
// that begins with what was typed, in a list of numbers the item of the
// number typed, in the field and in its open list; the typing starts afresh
// at each opening of the list, at a pause and in the field entered again;
// what no item begins with, a number the list does not hold among them, is
// said, and the value stays, also on leaving with Tab.
TEST_F(EscInvioTest, ListOnlyCombosChooseWhatIsTyped)
{
    TfrmIntervallo intervallo(frmMagazzino);
    // Traced on a list of days: 3 chooses 03, then 32 matches nothing, so 32 is reported and 03
    // stays. In 15 the first digit chooses 01 and the second moves on to 15. A case such as [1][2]
    // ends on 02, not 12, because the second opening forgets the 1.
    const struct {
        TForm *finestra;
        const char *combo;
        const char *tasti;  // as DigitaNellaLista reads them
        const char *valore;
        std::vector<const char *> avvisi;  // what was typed that no item begins with
    } casi[] = {
        {frmScadenzario, "txtGiorno", "15", "15", {}},
        {frmScadenzario, "txtGiorno", "2", "02", {}},
        {frmScadenzario, "txtGiorno", "[1][2]", "02", {}},
        {frmScadenzario, "txtGiorno", "32", "03", {"32"}},
        {frmScadenzario, "txtMese", "ott", "Ottobre", {}},
        {frmScadenzario, "txtOreApp", "18", "18", {}},
        {frmScadenzario, "txtOreApp", "8", "08", {}},
        {frmScadenzario, "txtOreApp", "{2]{0]", "00", {}},
        {frmScadenzario, "txtOreApp", "24", "02", {"24"}},
        {frmScadenzario, "txtMinutiApp", "45", "45", {}},
        {frmScadenzario, "txtMinutiApp", "5", "05", {}},
        {frmScadenzario, "txtMinutiApp", "[7][5]", "05", {}},
        {frmScadenzario, "txtMinutiApp", "75", "07", {"75"}},
        {frmPrenotazioni, "txtGiornoRit", "3", "03", {}},
        {frmPrenotazioni, "txtGiornoRit", "[1][2]", "02", {}},
        {frmPrenotazioni, "txtGiornoRit", "32", "03", {"32"}},
        {frmPrenotazioni, "txtGiornoRic", "2", "02", {}},
        {frmPrenotazioni, "txtGiornoRic", "25", "25", {}},
        {frmPrenotazioni, "txtGiornoRic", "1", "01", {}},
        {frmPrenotazioni, "txtGiornoRic", "3", "03", {}},
        {frmPrenotazioni, "txtGiornoRic", "31", "31", {}},
        // The open list goes on from no earlier opening (it gave 12 and 01).
        {frmPrenotazioni, "txtGiornoRic", "[1][2]", "02", {}},
        {frmPrenotazioni, "txtGiornoRic", "{1]{2]", "02", {}},
        {frmPrenotazioni, "txtGiornoRic", "[3][1]", "01", {}},
        {frmPrenotazioni, "txtGiornoRic", "[31][1]", "01", {}},
        {frmPrenotazioni, "txtGiornoRic", "1|2", "02", {}},
        {frmPrenotazioni, "txtGiornoRic", "1_2", "02", {}},
        {frmPrenotazioni, "txtGiornoRic", "[1_2]", "02", {}},
        // No day 32: said, and the field stays as it was (it gave 02).
        {frmPrenotazioni, "txtGiornoRic", "32", "03", {"32"}},
        {frmPrenotazioni, "txtGiornoRic", "[32]", "03", {"32"}},
        {frmPrenotazioni, "txtMeseRic", "d", "Dicembre", {}},
        {frmPrenotazioni, "txtOreRic", "07", "07", {}},
        {frmPrenotazioni, "txtOreRic", "[2][0]", "00", {}},
        {frmPrenotazioni, "txtOreRic", "24", "02", {"24"}},
        {frmPrenotazioni, "txtOreRic", "25", "02", {"25"}},
        {frmPrenotazioni, "txtOreRic", "{24]", "02", {"24"}},
        {frmPrenotazioni, "txtOreRit", "9", "09", {}},
        {frmPrenotazioni, "txtOreRit", "[1][2]", "02", {}},
        {frmPrenotazioni, "txtOreRit", "24", "02", {"24"}},
        {frmPrenotazioni, "txtMinutiRic", "3", "03", {}},
        {frmPrenotazioni, "txtMinutiRic", "[6][0]", "00", {}},
        {frmPrenotazioni, "txtMinutiRic", "60", "06", {"60"}},
        {frmPrenotazioni, "txtMinutiRic", "75", "07", {"75"}},
        {frmPrenotazioni, "txtMinutiRic", "[75]", "07", {"75"}},
        {frmPrenotazioni, "txtMinutiRit", "[1][2]", "02", {}},
        {frmPrenotazioni, "txtMinutiRit", "60", "06", {"60"}},
        {frmMagazzino, "txtPercIva", "5", "5,00", {}},
        {frmFattureXML, "RepEsigibilita02", "s", "S - Scissione dei pagamenti", {}},
        {frmFattureXML, "txtPercIva01", "22", "22,00", {}},
        {&intervallo, "txtGiornoInizio", "28", "28", {}},
        {&intervallo, "txtGiornoInizio", "[1]{2]", "02", {}},
        {&intervallo, "txtGiornoFine", "2", "02", {}},
        {&intervallo, "txtGiornoFine", "32", "03", {"32"}},
        {&intervallo, "txtMeseFine", "f", "Febbraio", {}},
        {frmMenuRiepCosti, "txtGiornoInizio", "9", "09", {}},
        {frmMenuRiepCosti, "txtGiornoInizio", "[1][2]", "02", {}},
        {frmMenuRiepCosti, "txtGiornoFine", "40", "04", {"40"}},
        {frmMenuRiepCosti, "txtMeseInizio", "ap", "Aprile", {}},
        // The daily summary's day is a drop-down list with no edit.
        {frmRiepGiornalieroPren, "cboGiorno", "2", "02", {}},
        {frmRiepGiornalieroPren, "cboGiorno", "25", "25", {}},
        {frmRiepGiornalieroPren, "cboGiorno", "1|2", "02", {}},
        {frmRiepGiornalieroPren, "cboGiorno", "1_2", "02", {}},
        {frmRiepGiornalieroPren, "cboGiorno", "[1][2]", "02", {}},
        {frmRiepGiornalieroPren, "cboGiorno", "32", "03", {"32"}},
        {frmRiepGiornalieroPren, "cboGiorno", "[32]", "03", {"32"}},
    };
    for (const auto &c : casi) {
        const std::string caso = std::string(c.combo) + " " + c.tasti;
        c.finestra->Show();
        QApplication::setActiveWindow(c.finestra);
        // A register's card, behind its year panel.
        if (auto *r = dynamic_cast<TRegistroForm *>(c.finestra); r && r->txtAnno && r->txtAnno->isVisible()) {
            // The combos of a register cannot be reached until a year is opened. The step is
            // skipped when the year panel is not visible, for instance because an earlier case
            // already opened that register.
            r->txtAnno->setText(QStringLiteral("2026"));
            r->btnApriClick();
        }
        auto *combo = c.finestra->findChild<QComboBox *>(QString::fromLatin1(c.combo));
        ASSERT_NE(combo, nullptr) << caso;
        // The window system's own activation, which a pause would let in.
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.finestra)) << caso;
        // Handles events still waiting from the activation, so they do not disturb the focus or
        // the typing that follow.
        QApplication::processEvents();
        combo->setFocus();
        // Many cases in a row use the same combo, so the value left by the previous one must not
        // decide the result of this one.
        SvuotaCombo(combo);
        // Placed after the window and its year are opened, so the counts below cover the typing
        // alone.
        ui().clear();
        EXPECT_EQ(DigitaNellaLista(combo, c.tasti), 0) << caso;
        EXPECT_FALSE(combo->view()->isVisible()) << caso;
        EXPECT_EQ(combo->currentText(), QString::fromLatin1(c.valore)) << caso;
        QStringList avvisi;
        for (const char *a : c.avvisi)
            avvisi << AvvisoFuoriLista(QString::fromLatin1(a));
        EXPECT_EQ(ui().texts(QStringLiteral("warning")), avvisi) << caso;
        // The comparison above looks at warnings only; the total count shows that no message of
        // another kind was raised.
        EXPECT_EQ(ui().shown.size(), std::size_t(avvisi.size())) << caso;
        // A letter that fits no item in these lists: it must add one warning and leave the value
        // alone, even after a valid choice.
        QTest::keyClick(combo, Qt::Key_Z);
        EXPECT_EQ(combo->currentText(), QString::fromLatin1(c.valore)) << caso;
        EXPECT_EQ(ui().texts(QStringLiteral("warning")).size(), avvisi.size() + 1) << caso;
        EXPECT_TRUE(combo->hasFocus()) << caso;
        // Leaving the field is a separate risk, since a combo could take over the rejected text at
        // that moment; the value is read again afterwards.
        QTest::keyClick(combo, Qt::Key_Tab);
        EXPECT_FALSE(combo->hasFocus()) << caso;
        EXPECT_EQ(combo->currentText(), QString::fromLatin1(c.valore)) << caso;
        c.finestra->Hide();
    }
}

// Tries three cards, each way of opening the list and three stored types. The list must open on
// the row of the text shown, and Enter straight away must leave that text unchanged, even when the
// list does not hold it.
TEST_F(EscInvioTest, TheVehicleTypeListOpensOnTheTypeShownAndEnterKeepsIt)
{
    // Each function shows its card and returns it as a TForm, so the loop can treat the vehicle
    // card and the two contracts alike.
    const std::pair<const char *, std::function<TForm *()>> schede[] = {
        {"vehicle card", [] { frmFlotta->Show(); return static_cast<TForm *>(frmFlotta); }},
        {"N.S.C. contract", [] { return static_cast<TForm *>(ApriContratto(false)); }},
        {"N.C.C. contract", [] { return static_cast<TForm *>(ApriContratto(true)); }},
    };
    // The stored type, the row the list opens on (-1: none).
    const std::pair<const char *, int> tipi[] = {{"Camper", 3}, {"Motociclo", 10}, {"Pulmino", -1}};
    for (const auto &[scheda, apri] : schede) {
        TForm *f = apri();
        QApplication::setActiveWindow(f);
        auto *tipo = f->findChild<QComboBox *>(QStringLiteral("txtVeicolo"));
        ASSERT_NE(tipo, nullptr) << scheda;
        ASSERT_TRUE(tipo->isVisible()) << scheda;
        for (const auto &[come, apriLista] : ModiAprireLista())
            for (const auto &[testo, riga] : tipi) {
                const std::string caso = std::string(scheda) + ", " + come + ", " + testo;
                // The focus is moved away first, so that setFocus on the combo is a real entry
                // into the field in each pass.
                f->findChild<QWidget *>(QStringLiteral("txtMarca"))->setFocus();
                // setEditText changes the text but not the current index of the combo. The index
                // may still belong to the previous type, so the opening row has to come from the
                // text.
                tipo->setEditText(QString::fromLatin1(testo));
                tipo->setFocus();
                apriLista(tipo);
                ASSERT_TRUE(tipo->view()->isVisible()) << caso;
                // The window system gives the open list the keys.
                QApplication::setActiveWindow(tipo->view()->window());
                // An invalid index reports row -1, which is what Pulmino expects: it is not in the
                // list, so no row may be highlighted.
                EXPECT_EQ(tipo->view()->currentIndex().row(), riga) << caso;
                QTest::keyClick(tipo->view(), Qt::Key_Return);
                EXPECT_FALSE(tipo->view()->isVisible()) << caso;
                // For Pulmino this means that Enter with no row highlighted closes the list
                // without replacing or emptying the stored type.
                EXPECT_EQ(tipo->currentText(), QString::fromLatin1(testo)) << caso;
            }
        f->Hide();
    }
}

} // namespace
