/*
 * Checks the yearly, monthly and daily summaries of bookings against a small archive written by
 * the tests. Records go into the 2024 archive first, then a summary is built on the booking form,
 * which supplies the archive and the year, and its grid is read back column by column. The yearly
 * summary fills its grid when shown; the other two wait for a choice of period and a command.
 * Bookings are numbered in archive order as they are selected, then sorted by a text key, so
 * numbers and rows end up in different orders.
 */
#include "bookings/ArchivioPrenotazioni.h"
#include "common/messages/ErroriFile.h"
#include "bookings/RiepAnnualePren.h"
#include "bookings/RiepGiornalieroPren.h"
#include "bookings/RiepMensilePren.h"
#include "common/output/FoglioXls.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QFile>

namespace {

// A small year, in archive order. Plates name the bookings.
const std::vector<Partenza> kAnno = {
    {"15", "Marzo", "2024", "15/03/2024", "09", "00", "A"},
    {"02", "Febbraio", "2024", "02/02/2024", "09", "00", "B"},
    {"05", "marzo", "2024", "05/03/2024", "14", "07", "C"},
    {"15", "Gennaio", "2024", "15/01/2024", "18", "30", "D"},
    {"15", "GENNAIO", "2024", "15/01/2024", "08", "05", "E"},
    {"5", "Marzo", "2024", "5/03/2024", "10", "00", "F"},    // a one-digit day
    {"15", "Marzo", "2023", "15/03/2023", "07", "00", "G"},  // another year
    {"20", "Marzp", "2024", "20/03/2024", "11", "15", "H"},  // a misspelt month
};

// The helpers return dialogs already shown but not yet computed: the caller still has to issue
// btnVisualizzaClick or press Enter.
class RiepiloghiTest : public Anno2024Env {
protected:
    // Keeps the order of kAnno, on which the expected listing numbers depend.
    void archiviaAnno()
    {
        std::vector<TRecPrenotazione> v;
        for (const auto &p : kAnno)
            v.push_back(Prenotazione(p));
        Archivia(archivio(), v);
    }
    // One column of the grid, top to bottom.
    static QStringList colonna(const TEsportazioneExcel &dlg, int c)
    {
        QStringList r;
        for (int i = 0; i < dlg.grdRecords->rowCount(); ++i)
            r << dlg.grdRecords->item(i, c)->text();
        return r;
    }
    // mese is an index from 0, so 2 is March. It is set after Show, replacing the January the
    // dialog opens with.
    std::unique_ptr<TfrmRiepMensilePren> mensile(int mese)
    {
        auto dlg = std::make_unique<TfrmRiepMensilePren>(frmPrenotazioni);
        dlg->Show();
        dlg->cboSelezione->setCurrentIndex(mese);
        return dlg;
    }
    // Both arguments are indexes from 0: 14 and 2 stand for 15 March, 4 and 2 for 05 March.
    std::unique_ptr<TfrmRiepGiornalieroPren> giornaliero(int giorno, int mese)
    {
        auto dlg = std::make_unique<TfrmRiepGiornalieroPren>(frmPrenotazioni);
        dlg->Show();
        dlg->cboGiorno->setCurrentIndex(giorno);
        dlg->cboSelezione->setCurrentIndex(mese);
        return dlg;
    }
};

// Grid columns counted from 0; kChiave is the last of the 20.
constexpr int kNum = 0, kTarga = 9, kChiave = 19;

} // namespace

// The yearly selection looks at the year alone: G of 2023 is left out, while H with its misspelt
// month and F with its one-digit day stay in.
TEST_F(RiepiloghiTest, YearlySummaryListsTheYearInOrderOfPickUp)
{
    archiviaAnno();
    TfrmRiepAnnualePren dlg(frmPrenotazioni);
    dlg.Show();
    EXPECT_TRUE(ui().shown.empty());
    // An assertion, because the cells and headers below are reached by column number.
    ASSERT_EQ(dlg.grdRecords->columnCount(), 20);
    EXPECT_EQ(dlg.grdRecords->horizontalHeaderItem(kChiave)->text(), QStringLiteral("Codice Univoco"));
    EXPECT_EQ(colonna(dlg, kTarga), (QStringList{"E", "D", "B", "C", "A", "H", "F"}));
    // The listing numbers travel with their rows.
    EXPECT_EQ(colonna(dlg, kNum), (QStringList{"5", "4", "2", "3", "1", "7", "6"}));
    // The sort key is month, day, hour and minutes as text: E on 15/01 at 08:05 gives "01150805".
    // The month comes from the date, not from its name, so H still gets "03". It is cut at a fixed
    // place, so "5/03/2024" yields "3/", then day "5" and "1000": "3/51000". Compared as text,
    // that key follows those starting with "0", and F comes last although it is a March booking.
    EXPECT_EQ(colonna(dlg, kChiave),
              (QStringList{"01150805", "01151830", "02020900", "03051407", "03150900", "03201115", "3/51000"}));
    EXPECT_EQ(dlg.grdRecords->item(0, 1)->text(), QStringLiteral("15/01/2024"));
    EXPECT_EQ(dlg.grdRecords->item(0, 2)->text(), QStringLiteral("08:05"));
    // Collects the titles of the editable columns, so a failure names the column that changed
    // instead of a number.
    QStringList modificabili;
    for (int c = 0; c < 20; ++c)
        if (dlg.grdRecords->item(0, c)->flags() & Qt::ItemIsEditable)
            modificabili << dlg.grdRecords->horizontalHeaderItem(c)->text();
    EXPECT_EQ(modificabili, (QStringList{"Sede partenza", "Posti", "Cliente", "Ora rientro", "Sede rientro",
                                         "Codice Univoco"}));
}

TEST_F(RiepiloghiTest, MonthlyAndDailySummariesSelectTheirPeriod)
{
    archiviaAnno();
    // The expected numbers restart for each period. For March the archive gives A, C, F the
    // numbers 1, 2, 3; sorting by key puts C first, hence "2", "1", "3". For January D is 1 and E
    // is 2, but E leaves at 08:05 and D at 18:30, so the rows read "2", "1".
    struct Caso {
        int giorno;  // index of cboGiorno, -1 for the monthly summary
        int mese;    // index of cboSelezione
        QStringList targhe, numeri;
    } casi[] = {
        {-1, 2, {"C", "A", "F"}, {"2", "1", "3"}},   // any letter case; not another year, not "Marzp"
        {-1, 0, {"E", "D"}, {"2", "1"}},
        {-1, 1, {"B"}, {"1"}},
        {-1, 3, {}, {}},                             // no booking in April: an empty grid, no message
        {14, 2, {"A"}, {"1"}},
        {4, 2, {"C"}, {"1"}},                        // "5" is not "05"
        {14, 0, {"E", "D"}, {"2", "1"}},
        {0, 0, {}, {}},
    };
    for (const auto &c : casi) {
        // Held through the common base, so that one set of checks serves both kinds of summary.
        std::unique_ptr<TRiepilogoPeriodo> dlg;
        if (c.giorno < 0)
            dlg = mensile(c.mese);
        else
            dlg = giornaliero(c.giorno, c.mese);
        ui().clear();
        dlg->btnVisualizzaClick();
        const std::string caso = std::to_string(c.giorno) + "/" + std::to_string(c.mese);
        EXPECT_TRUE(ui().shown.empty()) << caso;
        EXPECT_EQ(colonna(*dlg, kTarga), c.targhe) << caso;
        EXPECT_EQ(colonna(*dlg, kNum), c.numeri) << caso;
        // A computed period swaps the panel of choices for the grid, even when the grid is empty.
        EXPECT_FALSE(dlg->panAnno->isVisible()) << caso;
        EXPECT_TRUE(dlg->panContainer->isVisible()) << caso;
    }
}

TEST_F(RiepiloghiTest, EnterOnTheMonthShowsItsSummary)
{
    archiviaAnno();
    // false runs the monthly summary, true the daily one with day index 4, that is "05".
    for (bool giorno : {false, true}) {
        std::unique_ptr<TRiepilogoPeriodo> dlg;
        if (giorno)
            dlg = giornaliero(4, 0);
        else
            dlg = mensile(0);
        // Without an active window the combo would not really take the focus.
        QApplication::setActiveWindow(dlg.get());
        dlg->cboSelezione->setFocus();
        // Starts from January at index 0; two steps down reach March. The assertion below makes
        // sure the keys worked before Enter is judged.
        QTest::keyClick(dlg->cboSelezione, Qt::Key_Down);
        QTest::keyClick(dlg->cboSelezione, Qt::Key_Down);
        ASSERT_EQ(dlg->cboSelezione->currentIndex(), 2) << giorno;
        QTest::keyClick(dlg->cboSelezione, Qt::Key_Return);
        EXPECT_TRUE(dlg->panContainer->isVisible()) << giorno;
        EXPECT_EQ(colonna(*dlg, kTarga), giorno ? QStringList{"C"} : QStringList({"C", "A", "F"})) << giorno;
    }
}

// X and Z have the same key, "02020900", so only a stable sort keeps X ahead of Z. Y has
// "02010900" and moves to the front, which shows that sorting did take place.
TEST_F(RiepiloghiTest, EqualPickUpsKeepTheirArchiveOrder)
{
    Archivia(archivio(), {Prenotazione({"02", "Febbraio", "2024", "02/02/2024", "09", "00", "X"}),
                          Prenotazione({"01", "Febbraio", "2024", "01/02/2024", "09", "00", "Y"}),
                          Prenotazione({"02", "Febbraio", "2024", "02/02/2024", "09", "00", "Z"})});
    auto dlg = mensile(1);
    dlg->btnVisualizzaClick();
    EXPECT_EQ(colonna(*dlg, kTarga), (QStringList{"Y", "X", "Z"}));
}

TEST_F(RiepiloghiTest, EmptyArchiveIsCreatedAndOnlyThePeriodSummariesSayIt)
{
    TfrmRiepAnnualePren annuale(frmPrenotazioni);
    annuale.Show();
    EXPECT_TRUE(ui().shown.empty());
    EXPECT_EQ(annuale.grdRecords->rowCount(), 0);
    // Showing the summary is enough to create the missing archive file.
    EXPECT_TRUE(QFile::exists(archivio()));

    std::vector<std::unique_ptr<TRiepilogoPeriodo>> periodi;
    periodi.push_back(mensile(0));
    periodi.push_back(giornaliero(0, 0));
    for (const auto &dlg : periodi) {
        ui().clear();
        dlg->btnVisualizzaClick();
        // The message depends on the archive having no records at all. A period without bookings
        // in a filled archive gives an empty grid and no message, as the April case shows.
        ASSERT_EQ(ui().shown.size(), 1u);
        EXPECT_EQ(ui().shown[0].kind, QStringLiteral("information"));
        EXPECT_EQ(ui().shown[0].text, QStringLiteral("Nessuna prenotazione trovata."));
        EXPECT_EQ(ui().shown[0].buttons, unsigned(mbOK | mbCancel));
        // The choice of period stays on screen instead of giving way to an empty grid.
        EXPECT_TRUE(dlg->panAnno->isVisible());
        EXPECT_FALSE(dlg->panContainer->isVisible());
    }
}

TEST_F(RiepiloghiTest, UnreadableArchiveIsReportedAndNothingIsShownOrExported)
{
    // A folder bearing the archive's name makes opening it as a file fail without touching
    // permissions.
    QDir(path(QString())).mkdir(QStringLiteral("2024.car"));
    TfrmRiepAnnualePren annuale(frmPrenotazioni);
    annuale.Show();
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    EXPECT_EQ(annuale.grdRecords->rowCount(), 0);
    // An unread archive gives the same zero rows as an empty one; Completo() is what tells them
    // apart.
    EXPECT_FALSE(annuale.Completo());
    ui().clear();
    // The export repeats the archive error and writes nothing, so a failed reading never becomes a
    // workbook that looks like a year without bookings.
    annuale.cmdEsportaClick();
    EXPECT_EQ(ui().texts(), QStringList{ErroreArchivio()});
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Prenotazioni_Veicoli.xls"))));

    auto dlg = giornaliero(0, 0);
    ui().clear();
    dlg->btnVisualizzaClick();
    EXPECT_EQ(ui().texts(), QStringList{ErroreArchivio()});
    EXPECT_TRUE(dlg->panAnno->isVisible());
    EXPECT_EQ(dlg->grdRecords->rowCount(), 0);
}

// Runs the form's three commands and looks at each dialog while it is open, to check what it has
// been given and what it shows before any further action.
TEST_F(RiepiloghiTest, BookingFormHandsTheYearAndShowsEachSummary)
{
    archiviaAnno();
    // Seven rows for the year are the eight records less the one of 2023. The period summaries
    // start with 0 rows because nothing has been chosen yet.
    struct {
        void (TfrmPrenotazioni::*comando)();
        QString caption;
        QString anno;  // lblAnno, "" for the yearly summary that has none
        int righe;
    } casi[] = {
        {&TfrmPrenotazioni::cmdRiepGiornalieroClick, QStringLiteral(" Riepilogo giornaliero prenotazioni veicoli"),
         QStringLiteral("2024"), 0},
        {&TfrmPrenotazioni::cmdRiepMensileClick, QStringLiteral(" Riepilogo mensile prenotazioni veicoli"),
         QStringLiteral("2024"), 0},
        {&TfrmPrenotazioni::cmdRiepAnnualeClick, QStringLiteral(" Riepilogo annuale prenotazioni veicoli"),
         QString(), 7},
    };
    for (const auto &c : casi) {
        ui().clear();
        QString anno, mese, giorno;
        // A value no grid can have: if the script did not run, the comparison with 0 or 7 would
        // fail.
        int righe = -1;
        // Queued before the command, since the script has to run while the dialog is open. It
        // writes into the locals above by reference. A control that a dialog lacks is simply not
        // found, and its text stays empty: this is how the yearly summary matches an empty year.
        ui().modalScripts.push_back([&](TForm *f) {
            if (auto *l = f->findChild<QLabel *>(QStringLiteral("lblAnno")))
                anno = l->text();
            if (auto *m = f->findChild<QComboBox *>(QStringLiteral("cboSelezione")))
                mese = m->currentText();
            if (auto *g = f->findChild<QComboBox *>(QStringLiteral("cboGiorno")))
                giorno = g->currentText();
            righe = f->findChild<TGriglia *>(QStringLiteral("grdRecords"))->rowCount();
        });
        (frmPrenotazioni->*c.comando)();
        EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{c.caption});
        EXPECT_EQ(anno, c.anno);
        EXPECT_EQ(righe, c.righe);
        if (!c.anno.isEmpty()) {
            EXPECT_EQ(mese, QStringLiteral("GENNAIO"));
        }
        if (c.comando == &TfrmPrenotazioni::cmdRiepGiornalieroClick) {
            EXPECT_EQ(giorno, QStringLiteral("01"));
        }
    }
}

TEST_F(RiepiloghiTest, YearComesFromThePickUpYearOfTheForm)
{
    // The archive is still that of 2024, where G is the only record of March 2023. The label is
    // given with spaces around the year, which must not spoil the match.
    archiviaAnno();
    // A booking of 2023 shown in the form (as a stored one could be) makes its year the one summarised.
    frmPrenotazioni->lblAnnoRit->setText(QStringLiteral(" 2023 "));
    auto dlg = mensile(2);
    dlg->btnVisualizzaClick();
    EXPECT_EQ(colonna(*dlg, kTarga), QStringList{"G"});
}
