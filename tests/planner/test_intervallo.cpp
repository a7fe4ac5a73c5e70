/*
 * Books ranges of days through the planner's interval dialog and checks the day cells, the
 * messages and the focus that result. Most tests queue a script that fills and confirms the
 * dialog, run the planner's command, then read the messages recorded by the test environment and
 * the cells of the shared planner form. The script has to be queued before the command, because
 * the command itself shows the dialog. The other tests build the dialog directly to look at focus,
 * typing and the clipboard.
 */
#include "common/controls/Tasti.h"
#include "planner/GiorniPlanner.h"
#include "planner/Intervallo.h"
#include "planner/Planner.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QTest>

namespace {

// Starts from a new planner for a leap year, so 29 February can be booked; tests that need a
// common year change the year field themselves.
class IntervalloTest : public FormsEnv {
protected:
    void SetUp() override
    {
        FormsEnv::SetUp();
        // New empties the day cells, which the tests that run it between two bookings depend on.
        frmPlanning->cmdNuovoClick();
        frmPlanning->txtAnno->setText(QStringLiteral("2024"));
        frmPlanning->txtMarca->setText(QStringLiteral("Fiat"));
        frmPlanning->txtModello->setText(QStringLiteral("Panda"));
    }
    // The planner's interval command, with the dialog filled and confirmed.
    void prenota(const char *gi, const char *mi, const char *gf, const char *mf, const char *testo)
    {
        // The script runs inside the command below, so the copied character pointers are still
        // valid; this is captured because the script writes aperto.
        ui().modalScripts.push_back([=, this](TForm *f) {
            // The cast is unchecked: the next modal form shown must be the interval dialog.
            auto *dlg = static_cast<TfrmIntervallo *>(f);
            // Sets the text of the box without going through its list, which lets a test enter
            // values the list does not hold, such as "Brumaio" or " 29".
            dlg->txtGiornoInizio->setEditText(QString::fromUtf8(gi));
            dlg->txtMeseInizio->setEditText(QString::fromUtf8(mi));
            dlg->txtGiornoFine->setEditText(QString::fromUtf8(gf));
            dlg->txtMeseFine->setEditText(QString::fromUtf8(mf));
            dlg->txtPrenotazione->setText(QString::fromUtf8(testo));
            dlg->btnChiudiClick();
            // Read right after the confirmation: still visible means that the dialog refused the
            // data or that the question was answered No.
            aperto = dlg->isVisible();
        });
        frmPlanning->cmdIntervalloClick();
    }
    // The key must be one of the planner's days, such as mar_10, since the index found is used
    // without a check.
    static QString testo(const char *chiave) { return frmPlanning->mem[size_t(IndiceGiorno(QLatin1String(chiave)))]->text(); }
    // The keys of the booked days, in calendar order; the pictures must agree with the texts.
    static QStringList prenotati()
    {
        QStringList r;
        for (const auto &g : GiorniPlanner()) {
            // Slots count from 1 and cells from 0, so 29 February, slot 60, is cell 59.
            const auto i = size_t(g.slot - 1);
            const bool occupato = !frmPlanning->mem[i]->text().isEmpty();
            // The isHidden flag belongs to the picture itself, so the check holds even while the
            // planner form is not on screen. EXPECT lets the loop go on and report further cells;
            // ASSERT cannot be used in a function that returns a value.
            EXPECT_EQ(!frmPlanning->occ[i]->isHidden(), occupato) << g.chiave.toStdString();
            EXPECT_EQ(frmPlanning->lib[i]->isHidden(), occupato) << g.chiave.toStdString();
            if (occupato)
                r << g.chiave;
        }
        return r;
    }
    // Delivers the focus-out event straight to the field, so its leaving check runs without moving
    // the real focus. Delivery is immediate, which is why the event can live on the stack.
    static void lascia(QWidget *w)
    {
        QFocusEvent e(QEvent::FocusOut);
        QCoreApplication::sendEvent(w, &e);
    }
    // Result of the last script run by prenota.
    bool aperto = false;
};

// Closing sentence of the messages about a start date that does not exist; the messages about the
// end date close with "Per effettuare" instead.
const QString kNonEsiste = QStringLiteral("Per poter effettuare la prenotazione è necessario indicare una data valida.");

} // namespace

// The rows follow the order of the checks: start day, start month, end day, end month, start date,
// end date, order of the two dates, customer name, and last the question.
TEST_F(IntervalloTest, ChecksInOrderLeaveThePlannerUntouched)
{
    // 10 March falls inside the intervals of the last two rows, so a booking written too early
    // would replace this text or add keys.
    frmPlanning->ImpostaGiorno(IndiceGiorno(QStringLiteral("mar_10")), QStringLiteral("Verdi"));
    // The message is compared as a beginning, so a row may stop before the end of the full text.
    struct Caso {
        const char *anno, *gi, *mi, *gf, *mf, *testo;
        const char *tipo, *messaggio;
    };
    // A month of one space counts as missing. "Brumaio" gives no date at all, which leaves two
    // spaces where the message would show it. In the last row spaces and capitals are ignored: "
    // 29" and "FEBBRAIO " become 29/02/2024.
    const Caso casi[] = {
        {"2024", "", "", "", "", "", "warning",
         "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."},
        {"2024", "05", " ", "", "", "", "warning",
         "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."},
        {"2024", "05", "Marzo", "", "", "", "warning",
         "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."},
        {"2024", "05", "Marzo", "06", "", "", "warning",
         "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."},
        {"2024", "31", "Aprile", "01", "Maggio", "Rossi", "message",
         "Attenzione: la data 31/04/2024 di inizio intervallo non esiste.\n\r\n\r"},
        {"2023", "29", "Febbraio", "01", "Marzo", "Rossi", "message",
         "Attenzione: la data 29/02/2023 di inizio intervallo non esiste.\n\r\n\r"},
        {"2024", "01", "Aprile", "31", "aprile", "Rossi", "message",
         "Attenzione: la data 31/04/2024 di fine intervallo non esiste.\n\r\n\r"
         "Per effettuare la prenotazione è necessario indicare una data valida."},
        {"2024", "01", "Aprile", "05", "Brumaio", "Rossi", "message",
         "Attenzione: la data  di fine intervallo non esiste.\n\r\n\r"},
        {"2024", "10", "Marzo", "09", "Marzo", "Rossi", "message",
         "Attenzione: la data di fine intervallo (09/03/2024) non può essere anteriore a quella di inizio "
         "intervallo (10/03/2024).\n\r\n\rPer effettuare la prenotazione è necessario indicare un intervallo di "
         "tempo valido."},
        {"2024", "01", "Marzo", "31", "Marzo", "   ", "warning",
         "Attenzione: per effettuare la prenotazione è necessario indicare il nome del cliente."},
        // Everything right, then No.
        {"2024", " 29", "FEBBRAIO ", "10", "marzo", " Bianchi ", "confirmation",
         "INTERVALLO SELEZIONATO:  DAL  29/02/2024 AL 10/03/2024.\r\n\r\nSi conferma la prenotazione?"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.messaggio);
        ui().clear();
        // The answer matters to the last row: a Yes there would book up to 10 March and overwrite
        // "Verdi".
        ui().messageAnswers = {mrNo};
        frmPlanning->txtAnno->setText(QLatin1String(c.anno));
        prenota(c.gi, c.mi, c.gf, c.mf, c.testo);
        ASSERT_EQ(ui().shown.size(), 2u); // the dialog, then one message
        EXPECT_EQ(ui().shown[1].kind, QLatin1String(c.tipo));
        EXPECT_TRUE(ui().shown[1].text.startsWith(QString::fromUtf8(c.messaggio)));
        // Picks the start-date rows cut off just before the closing sentence; the "Brumaio" row is
        // cut at the same place but speaks of the end date.
        if (QByteArray(c.messaggio).endsWith("\n\r\n\r") && QByteArray(c.messaggio).contains("inizio")) {
            EXPECT_TRUE(ui().shown[1].text.endsWith(kNonEsiste));
        }
        EXPECT_TRUE(aperto); // the dialog stays open with what was entered
        EXPECT_EQ(prenotati(), QStringList{QStringLiteral("mar_10")});
        EXPECT_EQ(testo("mar_10"), QStringLiteral("Verdi"));
    }
}

TEST_F(IntervalloTest, FocusGoesToTheFieldAtFault)
{
    TfrmIntervallo dlg(frmPlanning);
    // The planner's command normally fills the year labels; here they are set by hand, to a year
    // without 29 February.
    dlg.lblAnnoInizio->setText(QStringLiteral("2023"));
    dlg.lblAnnoFine->setText(QStringLiteral("2023"));
    dlg.show();
    // Qt reports a focus widget only for the active window.
    QApplication::setActiveWindow(&dlg);
    dlg.txtPrenotazione->setFocus();
    struct Caso { const char *gi, *mi, *gf, *mf; QWidget *fuoco; };
    // The rows break one field at a time; the last has valid dates and no customer name, so the
    // focus belongs on the name.
    const Caso casi[] = {
        {"", "Marzo", "01", "Marzo", dlg.txtGiornoInizio},
        {"01", "", "01", "Marzo", dlg.txtMeseInizio},
        {"01", "Marzo", "", "Marzo", dlg.txtGiornoFine},
        {"01", "Marzo", "01", "", dlg.txtMeseFine},
        {"29", "Febbraio", "01", "Marzo", dlg.txtGiornoInizio},
        {"01", "Febbraio", "30", "Febbraio", dlg.txtGiornoFine},
        {"01", "Marzo", "01", "Marzo", dlg.txtPrenotazione},
    };
    for (const Caso &c : casi) {
        // Parks the focus on a button, so that wherever it is found later the check has moved it
        // there.
        dlg.btnAnnulla->setFocus();
        dlg.txtGiornoInizio->setEditText(QLatin1String(c.gi));
        dlg.txtMeseInizio->setEditText(QLatin1String(c.mi));
        dlg.txtGiornoFine->setEditText(QLatin1String(c.gf));
        dlg.txtMeseFine->setEditText(QLatin1String(c.mf));
        dlg.btnChiudiClick();
        EXPECT_EQ(QApplication::focusWidget(), c.fuoco) << c.gi << c.mi << c.gf << c.mf;
    }
    // The order message leaves the focus where it was.
    dlg.txtPrenotazione->setText(QStringLiteral("Rossi"));
    // The other fields still hold the last row's 01 March, so the interval now runs from 02/03
    // back to 01/03.
    dlg.txtGiornoInizio->setEditText(QStringLiteral("02"));
    dlg.btnAnnulla->setFocus();
    dlg.btnChiudiClick();
    EXPECT_EQ(QApplication::focusWidget(), dlg.btnAnnulla);
    // The labels show the dates worked out, even though the interval was refused.
    EXPECT_EQ(dlg.lblDataInizio->text(), QStringLiteral("02/03/2023"));
    EXPECT_EQ(dlg.lblDataFine->text(), QStringLiteral("01/03/2023"));
}

TEST_F(IntervalloTest, BooksEveryDayOfTheIntervalOverOtherBookings)
{
    // 1 March is the last day of the interval and gets replaced; 2 March lies just past it and
    // must keep its text.
    frmPlanning->ImpostaGiorno(IndiceGiorno(QStringLiteral("mar_01")), QStringLiteral("Verdi"));
    frmPlanning->ImpostaGiorno(IndiceGiorno(QStringLiteral("mar_02")), QStringLiteral("Neri"));
    // The spaces around the name are dropped when the days are booked.
    prenota("28", "Febbraio", "01", "Marzo", "  Rossi Mario ");
    EXPECT_FALSE(aperto);
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")),
              QStringList{QStringLiteral("INTERVALLO SELEZIONATO:  DAL  28/02/2024 AL 01/03/2024.\r\n\r\n"
                                         "Si conferma la prenotazione?")});
    EXPECT_EQ(prenotati(), (QStringList{QStringLiteral("feb_28"), QStringLiteral("feb_29"), QStringLiteral("mar_01"),
                                        QStringLiteral("mar_02")}));
    for (const char *k : {"feb_28", "feb_29", "mar_01"})
        EXPECT_EQ(testo(k), QStringLiteral("Rossi Mario")) << k;
    EXPECT_EQ(testo("mar_02"), QStringLiteral("Neri"));

    // One day, in a year that is not a leap year: 28 February to 1 March skips the 29th.
    frmPlanning->cmdNuovoClick();
    frmPlanning->txtAnno->setText(QStringLiteral("2023"));
    prenota("28", "Febbraio", "01", "Marzo", "Bianchi");
    EXPECT_EQ(prenotati(), (QStringList{QStringLiteral("feb_28"), QStringLiteral("mar_01")}));
    frmPlanning->cmdNuovoClick();
    // One day serves as both start and end, and the case of the month does not matter.
    prenota("15", "agosto", "15", "AGOSTO", "Gialli");
    EXPECT_EQ(prenotati(), QStringList{QStringLiteral("ago_15")});
}

TEST_F(IntervalloTest, AWholeYear)
{
    // Both ends are included, so 1 January to 31 December fills 366 days in 2024 and 365 in 2023.
    for (const auto &[anno, giorni] : {std::pair{"2024", 366}, std::pair{"2023", 365}}) {
        frmPlanning->cmdNuovoClick();
        frmPlanning->txtAnno->setText(QLatin1String(anno));
        prenota("01", "Gennaio", "31", "Dicembre", "Noleggio lungo");
        const QStringList p = prenotati();
        EXPECT_EQ(p.size(), giorni) << anno;
        EXPECT_EQ(p.contains(QStringLiteral("feb_29")), giorni == 366);
    }
}

TEST_F(IntervalloTest, TheCommandFillsTheDialog)
{
    // The spaces around the year must not reach the dialog's labels.
    frmPlanning->txtAnno->setText(QStringLiteral(" 2025 "));
    ui().modalScripts.push_back([](TForm *f) {
        auto *dlg = static_cast<TfrmIntervallo *>(f);
        EXPECT_EQ(dlg->Caption(), QStringLiteral(" Prenotazione noleggio veicolo per intervallo di tempo"));
        EXPECT_EQ(dlg->lblAnnoInizio->text(), QStringLiteral("2025"));
        EXPECT_EQ(dlg->lblAnnoFine->text(), QStringLiteral("2025"));
        EXPECT_EQ(dlg->infCamera->text(), QStringLiteral("Fiat Panda"));
        for (QComboBox *c : {dlg->txtGiornoInizio, dlg->txtMeseInizio, dlg->txtGiornoFine, dlg->txtMeseFine}) {
            EXPECT_EQ(c->currentText(), QString());
            // Index -1 means no entry is chosen, so the user has to pick both dates.
            EXPECT_EQ(c->currentIndex(), -1);
        }
        // A name is entered first, to show that Cancel books nothing even with text in the dialog.
        dlg->txtPrenotazione->setText(QStringLiteral("Rossi"));
        dlg->btnAnnullaClick();
        EXPECT_FALSE(dlg->isVisible());
    });
    frmPlanning->cmdIntervalloClick();
    EXPECT_TRUE(prenotati().isEmpty());
    EXPECT_EQ(ui().shown.size(), 1u);
}

TEST_F(IntervalloTest, DateFieldsTakeOnlyListValues)
{
    TfrmIntervallo dlg(frmPlanning);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    dlg.txtGiornoInizio->setFocus();
    dlg.txtGiornoInizio->setEditText(QStringLiteral("05"));
    // The letters are swallowed, and the value already there stays.
    QTest::keyClicks(dlg.txtGiornoInizio, QStringLiteral("xa"));
    EXPECT_EQ(dlg.txtGiornoInizio->currentText(), QStringLiteral("05"));
    // Up and Down move the choice along the list.
    QTest::keyClick(dlg.txtGiornoInizio, Qt::Key_Up);
    EXPECT_EQ(dlg.txtGiornoInizio->currentText(), QStringLiteral("04"));
    QTest::keyClick(dlg.txtGiornoInizio, Qt::Key_Down);
    EXPECT_EQ(dlg.txtGiornoInizio->currentText(), QStringLiteral("05"));
    QTest::keyClick(dlg.txtGiornoInizio, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dlg.txtMeseInizio);
    dlg.txtMeseInizio->setEditText(QStringLiteral("Settembre"));
    // Backspace empties the whole month instead of removing its last letter.
    QTest::keyClick(dlg.txtMeseInizio, Qt::Key_Backspace);
    EXPECT_EQ(dlg.txtMeseInizio->currentText(), QString());
    // Return moves on from an empty field too; a missing value is reported on confirmation.
    QTest::keyClick(dlg.txtMeseInizio, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dlg.txtGiornoFine);
    QTest::keyClick(dlg.txtGiornoFine, Qt::Key_Return);
    QTest::keyClick(dlg.txtMeseFine, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dlg.txtPrenotazione);
    QTest::keyClick(dlg.txtPrenotazione, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dlg.btnChiudi);

    // Texts that did not come from the list, checked when the field is left.
    struct Caso { QComboBox *campo; const char *testo, *resta; };
    // Days are listed with two digits, so "7" is cleared. " 07" and "MARZO" match once spaces and
    // case are ignored, and stay as typed. "Mar" is just the beginning of a month and is cleared.
    const Caso casi[] = {
        {dlg.txtGiornoInizio, "7", ""},       {dlg.txtGiornoInizio, "32", ""},
        {dlg.txtGiornoInizio, " 07", " 07"},  {dlg.txtGiornoFine, "00", ""},
        {dlg.txtMeseInizio, "MARZO", "MARZO"}, {dlg.txtMeseFine, " giugno ", " giugno "},
        {dlg.txtMeseFine, "Mar", ""},
    };
    for (const Caso &c : casi) {
        c.campo->setEditText(QLatin1String(c.testo));
        lascia(c.campo);
        EXPECT_EQ(c.campo->currentText(), QLatin1String(c.resta)) << c.testo;
    }
}

TEST_F(IntervalloTest, ClearAndCopyTheText)
{
    TfrmIntervallo dlg(frmPlanning);
    // Text made of spaces counts as empty: a warning, and nothing is copied.
    dlg.txtPrenotazione->setText(QStringLiteral("   "));
    dlg.cmdClipboardClick();
    dlg.txtPrenotazione->setText(QStringLiteral(" Rossi "));
    dlg.cmdClipboardClick();
    EXPECT_EQ(ui().texts(QStringLiteral("warning")),
              QStringList{QStringLiteral("Attenzione: il campo di testo non contiene nessun dato da copiare in memoria.")});
    EXPECT_EQ(ui().texts(QStringLiteral("information")),
              QStringList{QStringLiteral("Il contenuto del campo di testo è stato copiato in memoria.")});
    // Unlike a booking, the copy keeps the spaces around the text.
    EXPECT_EQ(ui().clipboard, QStringLiteral(" Rossi "));
    dlg.cmdCancellaClick();
    EXPECT_EQ(dlg.txtPrenotazione->text(), QString());
    EXPECT_EQ(LunghezzaMassima(dlg.txtPrenotazione), 50);
}
