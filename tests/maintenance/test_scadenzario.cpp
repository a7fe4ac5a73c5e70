/*
 * Drives the maintenance deadline form by setting its widgets and calling its click handlers, then
 * checks the widgets, the messages gathered in ui() and the bytes of the year's archive on disk.
 * Most form tests open a year with apri, fill the card with compila and save it with
 * cmdSalvaClick. Messages pile up, so ui().clear() comes just before the step under test. The
 * alert is worked out when the form is shown, which is why the alert tests write their archives
 * first and then show the form again. The deadline rule itself is tested without the form, against
 * a fixed day.
 */
#include "common/storage/Archive.h"
#include "common/messages/ErroriFile.h"
#include "common/text/Date.h"
#include "maintenance/ArchivioScadenze.h"
#include "maintenance/ScadenzaImminente.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QTest>

namespace {

// Common start of the messages about a missing or badly written field; SaveChecksInOrder adds the
// ending that names the field.
const QString kRichiesto = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
// Both kinds of date refusal, a day that does not exist and a month that is not listed, end with
// this sentence.
const QString kValida = QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");

// Helpers shared by the form tests: fill a valid card, show the form afresh, and simulate leaving
// a field.
class ScadenzarioTest : public ScadenzarioEnv {
protected:
    // A card that passes every check.
    void compila()
    {
        // Day, hour and minutes need two digits: a plain "5" here would be refused on saving.
        f()->txtGiorno->setEditText(QStringLiteral("05"));
        f()->txtMese->setEditText(QStringLiteral("Marzo"));
        f()->txtOreApp->setEditText(QStringLiteral("09"));
        f()->txtMinutiApp->setEditText(QStringLiteral("30"));
        // Cost, notes and the two ticks are left as they are, so a test can set them before or
        // after calling this.
        f()->txtAvviso->setText(QStringLiteral("7"));
        f()->txtVeicolo->setText(QStringLiteral("Autovettura"));
        f()->txtMarca->setText(QStringLiteral("Fiat"));
        f()->txtModello->setText(QStringLiteral("Panda"));
        f()->txtTarga->setText(QStringLiteral("AB123CD"));
        f()->txtManutenzione->setText(QStringLiteral("Tagliando"));
    }
    // Runs the alert again on the archives as they are now, and brings back the opening panel so
    // that another year can be opened.
    void riapri()
    {
        f()->Close();
        // Cleared between closing and showing: a "stopsound" from the closing is dropped, and what
        // remains comes from the new showing alone.
        ui().clear();
        frmScadenzario->Show();
    }
    // Delivers the focus-out event directly, so the field's leaving rules run even if it never had
    // the focus. sendEvent returns after the event is handled, so a local event is enough.
    static void lascia(QWidget *w)
    {
        QFocusEvent e(QEvent::FocusOut);
        QCoreApplication::sendEvent(w, &e);
    }
};

// Text of the field at the offset, stored as a length byte followed by the characters: bytes 2,
// '0', '5' give "05".
QByteArray campo(const QByteArray &record, int offset)
{
    // The cast matters for long fields: a length of 250, as the notes have, would turn negative
    // where char is signed.
    return record.mid(offset + 1, static_cast<unsigned char>(record[offset]));
}

} // namespace

// A deadline is near when the days left are between 0 and the warning days. From 10 May, 15 May is
// 5 days away: a warning of 5 gives true, 4 gives false. 10 May 2025 is 365 days away, within 400.
TEST(ScadenzaImminenteTest, FromTheWarningDaysBeforeUpToTheDeadline)
{
    const QDate oggi(2024, 5, 10);
    struct {
        const char *data, *avviso;
        // Three outcomes: near, not near, or no value when the date or the warning days cannot be
        // read. The alert has to tell the last one from a plain "no".
        std::optional<bool> atteso;
    } casi[] = {
        {"15/05/2024", "5", true},
        {"15/05/2024", "4", false},
        {"10/05/2024", "0", true},
        {"09/05/2024", "999", false},  // past: never, whatever the warning
        {"17/05/2024", "007", true},
        {"10/05/2025", "400", true},
        {"11/05/2024", "0", false},
        {"31/04/2024", "5", std::nullopt},  // no such date
        {"", "5", std::nullopt},
        {"12/05/2024", "", std::nullopt},
        {"12/05/2024", "x", std::nullopt},
    };
    for (const auto &c : casi) {
        // Both values go in as text, as the record keeps them, so leading zeros ("007") and
        // non-numbers ("x") reach the conversion unchanged.
        const auto r = Scheda<TRecScadenza>({{"Data", QString::fromLatin1(c.data)}, {"Avviso", QString::fromLatin1(c.avviso)}});
        EXPECT_EQ(ScadenzaImminente(r, oggi), c.atteso) << c.data << " " << c.avviso;
    }
}

TEST_F(ScadenzarioTest, AlertLooksOnlyAtTheCurrentYearAndSkipsBadRecords)
{
    // Showing the form takes no date, so these records are built around the real current day.
    const QDate oggi = QDate::currentDate();
    // Must be there before the form is shown again: without this file the alert has pictures but
    // no sound, as the end of the test checks.
    WriteBytes(path(QStringLiteral("Avviso.mp3")), "ID3");
    EXPECT_TRUE(QFile::exists(archivio(AnnoCorrente())));  // created by the first showing
    EXPECT_FALSE(f()->imgPresenti->isVisible());
    EXPECT_TRUE(f()->imgAssenti->isVisible());
    EXPECT_FALSE(f()->btnOK->isEnabled());

    // Next year's archive is not read, even with a deadline of today in it.
    const QString prossimo = QString::number(oggi.year() + 1);
    // Due today with a warning of 0, this record would light the alert if its archive were read.
    ArchiviaScadenze(archivio(prossimo), {Scadenza(oggi, "10:00", 0, QStringLiteral("X"))});
    riapri();
    EXPECT_TRUE(f()->imgAssenti->isVisible());
    EXPECT_TRUE(ui().texts(QStringLiteral("sound")).isEmpty());

    // A record that does not convert is skipped; the good one still warns, done or not.
    ArchiviaScadenze(archivio(AnnoCorrente()),
                     {Scadenza(oggi, "10:00", 0, QStringLiteral("A"), {{"Data", QStringLiteral("99/99/9999")}}),
                      Scadenza(oggi.addDays(-1), "10:00", 5, QStringLiteral("B")),
                      Scadenza(oggi, "10:00", 0, QStringLiteral("C"), {{"Effettuata", QStringLiteral("Sì")}})});
    // Of the three records, A has no real date and B is one day past, so its 5 warning days do not
    // count. C, due today, is the one that lights the alert.
    riapri();
    EXPECT_TRUE(f()->imgPresenti->isVisible());
    EXPECT_FALSE(f()->imgAssenti->isVisible());
    EXPECT_TRUE(f()->btnOK->isEnabled());
    // Comparing the whole list also proves that the sound was asked for once.
    EXPECT_EQ(ui().texts(QStringLiteral("sound")), QStringList{path(QStringLiteral("Avviso.mp3"))});
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty());
    EXPECT_EQ(f()->txtAnno->text(), AnnoCorrente());

    // Opening a year does not stop the sound; closing the form does.
    apri(prossimo);
    EXPECT_TRUE(ui().texts(QStringLiteral("stopsound")).isEmpty());
    f()->cmdEsciClick();
    EXPECT_EQ(ui().texts(QStringLiteral("stopsound")).size(), 1);
    // The form is hidden by now, so isVisible() would be false for the panel too; isVisibleTo asks
    // whether it would show along with the form.
    EXPECT_TRUE(f()->panAvvio->isVisibleTo(f()));
    EXPECT_FALSE(f()->isVisible());

    // Without a playable sound file: the pictures alone, no message.
    QFile::remove(path(QStringLiteral("Avviso.mp3")));
    ui().clear();
    frmScadenzario->Show();
    EXPECT_TRUE(f()->imgPresenti->isVisible());
    EXPECT_TRUE(ui().shown.empty());
    f()->Close();
    // No sound was started in this showing, so closing has none to stop.
    EXPECT_TRUE(ui().texts(QStringLiteral("stopsound")).isEmpty());
}

// A failed read gives one error message and leaves the "nothing due" picture in place, without a
// sound.
TEST_F(ScadenzarioTest, UnreadableArchiveIsReportedAndTheAlertKeepsItsState)
{
    f()->Close();
    QFile::remove(archivio(AnnoCorrente()));
    // A folder with the archive's name exists but cannot be read as a file, which forces the
    // error. The real archive has to be removed first, or mkdir would fail.
    QDir(path(QString())).mkdir(AnnoCorrente() + QStringLiteral(".sca"));
    ui().clear();
    frmScadenzario->Show();
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    EXPECT_TRUE(f()->imgAssenti->isVisible());
    EXPECT_TRUE(ui().texts(QStringLiteral("sound")).isEmpty());
}

// The calendar of the opening panel takes a date typed as the date fields do.
TEST_F(ScadenzarioTest, TheCalendarTakesADateTypedAsTheDateFieldsDo)
{
    // Keyboard focus needs an active window; without this the setFocus below might have no effect.
    QApplication::setActiveWindow(f());
    ui().clear();
    // QCalendarWidget hands its focus to an inner view, and that view is what receives the keys.
    QWidget *giorni = f()->calAppuntamenti->focusProxy();
    ASSERT_NE(giorni, nullptr);
    // Day comes first, with dots, slashes, dashes or no separator at all. A two-digit year 27
    // means 2027, and whatever follows the date, such as a time, is ignored.
    const std::pair<const char *, QDate> casi[] = {
        {"3.1.27", QDate(2027, 1, 3)},
        {"28/12/2026 08:00", QDate(2026, 12, 28)},
        {"15122026", QDate(2026, 12, 15)},
        {"5-3-2027", QDate(2027, 3, 5)},
        {"3/1/2027 12", QDate(2027, 1, 3)},
    };
    for (const auto &[tasti, attesa] : casi) {
        // Starts from a date that no case expects, so typing that was ignored cannot pass by
        // chance.
        f()->calAppuntamenti->setSelectedDate(QDate(2025, 2, 10));
        giorni->setFocus();
        QTest::keyClicks(giorni, QString::fromLatin1(tasti));
        QTest::keyClick(giorni, Qt::Key_Return);
        EXPECT_EQ(f()->calAppuntamenti->selectedDate(), attesa) << tasti;
        // Enter ended the typing: the next date typed starts afresh.
        QTest::keyClicks(giorni, QStringLiteral("9"));
        // A lone 9 changes the day and keeps month and year: after 3 January 2027 it selects 9
        // January 2027.
        EXPECT_EQ(f()->calAppuntamenti->selectedDate(), QDate(attesa.year(), attesa.month(), 9)) << tasti;
        // Ends the typed 9, so it does not become the start of the next case's date.
        QTest::keyClick(giorni, Qt::Key_Return);
    }
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(ScadenzarioTest, YearPanelAcceptsExactlyFourDigits)
{
    // "20a4" and "2 24" have the right length but are not all digits, so counting characters would
    // not be enough.
    for (const char *anno : {"24", "202", "20a4", "", "2 24"}) {
        ui().clear();
        apri(QString::fromUtf8(anno));
        EXPECT_EQ(ui().texts(QStringLiteral("warning")),
                  QStringList{QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")})
            << anno;
        // A refused year leaves the opening panel up, so the next case can be tried without
        // showing the form again.
        EXPECT_TRUE(f()->panAvvio->isVisible());
    }
    apri(QStringLiteral("2023"));
    EXPECT_EQ(f()->lblFile->text(), archivio(QStringLiteral("2023")));
    EXPECT_EQ(f()->lblAnno->text(), QStringLiteral("2023"));
    EXPECT_EQ(f()->windowTitle(), QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Scadenzario Manutenzioni anno 2023"));
    EXPECT_TRUE(f()->panContainer->isVisible());
    // Opening a year does not create its archive; for 2023 the file is still absent with the card
    // already on screen.
    EXPECT_FALSE(QFile::exists(archivio(QStringLiteral("2023"))));
    // A fresh card already holds a valid time, 00:00, and a cost of zero, while the day and month
    // must be filled in.
    EXPECT_EQ(f()->txtOreApp->currentText(), QStringLiteral("00"));
    EXPECT_EQ(f()->txtCosto->text(), QStringLiteral("0,00"));
}

// Walks the checks backwards. Nothing is repaired between steps, so each new fault must win over
// those already there, which fixes the order of the checks.
TEST_F(ScadenzarioTest, SaveChecksInOrder)
{
    apri(QStringLiteral("2024"));
    compila();
    // Each step spoils one more field, from the last check to the first: the
    // newly spoiled field is the one reported.
    struct {
        // The lambdas work on the live form and their effects add up. The one-digit minutes and
        // hour are later emptied, showing that both "missing" checks for the time run before both
        // "two digits" checks.
        std::function<void()> guasta;
        const char *messaggio;
    } casi[] = {
        {[&] { f()->txtManutenzione->setText(QStringLiteral("  ")); }, "il tipo di manutenzione da effettuare."},
        {[&] { f()->txtTarga->clear(); }, "il numero di targa del veicolo."},
        {[&] { f()->txtModello->clear(); }, "il modello del veicolo."},
        {[&] { f()->txtMarca->clear(); }, "la marca del veicolo."},
        {[&] { f()->txtVeicolo->clear(); }, "il tipo di veicolo."},
        {[&] { f()->txtAvviso->clear(); }, "i giorni di preavviso."},
        {[&] { f()->txtMinutiApp->setEditText(QStringLiteral("5")); }, "i minuti dell'ora dell'appuntamento usando due cifre."},
        {[&] { f()->txtOreApp->setEditText(QStringLiteral("9")); }, "l'ora dell'appuntamento usando due cifre."},
        {[&] { f()->txtMinutiApp->setEditText(QString()); }, "i minuti dell'ora dell'appuntamento."},
        {[&] { f()->txtOreApp->setEditText(QString()); }, "l'ora dell'appuntamento."},
        {[&] { f()->txtMese->setEditText(QString()); }, "il mese della scadenza."},
        {[&] { f()->txtGiorno->setEditText(QStringLiteral("5")); }, "il giorno della scadenza usando due cifre."},
        {[&] { f()->txtGiorno->setEditText(QString()); }, "il giorno della scadenza."},
    };
    for (const auto &c : casi) {
        c.guasta();
        ui().clear();
        f()->cmdSalvaClick();
        // The full list is compared, so saving must stop at the first fault instead of reporting
        // several.
        EXPECT_EQ(ui().texts(), QStringList{kRichiesto + QString::fromUtf8(c.messaggio)}) << c.messaggio;
        EXPECT_EQ(ui().shown.front().kind, QStringLiteral("warning"));
    }
    // Thirteen refused saves must not even create the file.
    EXPECT_FALSE(QFile::exists(archivio(QStringLiteral("2024"))));
    EXPECT_EQ(f()->txtCosto->text(), QStringLiteral("0,00"));
}

// 2024 is a leap year and 2023 is not, so 29 February passes in one and fails in the other. Year
// 0000 has four digits and opens, but QDate has no year zero, so its dates are refused.
TEST_F(ScadenzarioTest, DateMustExistAndTheMonthComeFromTheList)
{
    struct {
        const char *anno, *giorno, *mese;
        QString atteso;  // "" : saved
    } casi[] = {
        {"2024", "31", "Aprile", QStringLiteral("Attenzione: la data 31/04/2024 non esiste.\n\r\n\r") + kValida},
        {"2023", "29", "Febbraio", QStringLiteral("Attenzione: la data 29/02/2023 non esiste.\n\r\n\r") + kValida},
        {"0000", "01", "Gennaio", QStringLiteral("Attenzione: la data 01/01/0000 non esiste.\n\r\n\r") + kValida},
        {"2024", "12", "Marzp",
         QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r") + kValida},
        {"2024", "29", "Febbraio", QString()},
        {"2024", "30", "aprile", QString()},  // any letter case of a listed month
    };
    for (const auto &c : casi) {
        // The year is chosen on the opening panel, so the form is shown again before each case.
        riapri();
        apri(QString::fromLatin1(c.anno));
        compila();
        f()->txtGiorno->setEditText(QString::fromLatin1(c.giorno));
        f()->txtMese->setEditText(QString::fromLatin1(c.mese));
        ui().clear();
        f()->cmdSalvaClick();
        if (c.atteso.isEmpty()) {
            EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("La scheda corrente è stata salvata in archivio.")})
                << c.giorno << c.mese;
        } else {
            EXPECT_EQ(ui().texts(), QStringList{c.atteso}) << c.giorno << c.mese;
            // An empty position means that the card on screen is not in the archive.
            EXPECT_EQ(f()->lblPosizione->text(), QString());
        }
    }
    // Two cases were saved in 2024, in table order, and records count from 1: 29 February is
    // number 1 and 30 April number 2.
    const auto r = Archive<TRecScadenza>(archivio(QStringLiteral("2024"))).Read(2);
    EXPECT_EQ(r.Data.get(), QStringLiteral("30/04/2024"));
    EXPECT_EQ(r.Mese.get(), QStringLiteral("aprile"));  // stored as shown
}

// Follows one card through its stored bytes, an overwrite, and back into the widgets.
TEST_F(ScadenzarioTest, RecordGoesToTheArchiveAndComesBackWhole)
{
    apri(QStringLiteral("2024"));
    compila();
    // The outer blanks are dropped on saving: both the stored field and the reloaded card hold
    // "Rossi Mario".
    f()->txtConducente->setText(QStringLiteral("  Rossi Mario "));
    f()->txtCodFisc->setText(QStringLiteral("RSSMRA80A01H501Z"));
    f()->txtRecapito->setText(QStringLiteral("333 1234567"));
    f()->txtColore->setText(QStringLiteral("Rosso"));
    f()->txtAlimentazione->setText(QStringLiteral("Benzina"));
    f()->txtDettagli->setText(QStringLiteral("Cambio olio e filtri"));
    f()->txtOfficina->setText(QStringLiteral("Filtro olio"));
    // No focus-out is sent here, so saving itself has to turn "12,5" into "12,50".
    f()->txtCosto->setText(QStringLiteral("12,5"));  // saved with the focus still in it
    f()->txtContatto->setText(QStringLiteral("Officina Bianchi"));
    // Ten characters more than the field holds; the notes are cut to 250 without a message, unlike
    // a cost that is too long.
    f()->txtNote->setText(QString(260, u'n'));
    f()->chkDaConfermare->setChecked(true);
    ui().clear();
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("information")),
              QStringList{QStringLiteral("La scheda corrente è stata salvata in archivio.")});
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(f()->lblData->text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(f()->lblOra->text(), QStringLiteral("09:30"));

    const QByteArray rec = ReadBytes(archivio(QStringLiteral("2024")));
    // One record is the whole file, with no header. ASSERT, because the offsets below would be
    // meaningless for another size.
    ASSERT_EQ(rec.size(), 1328);
    // A field takes its capacity plus the length byte: the month at 3 holds up to 10 characters,
    // so the year starts at 14. The accented letter of "Sì" is a single byte, 0xEC, which lets the
    // word fit a two-character field. The last field, at 1325, ends at 1328.
    const std::pair<int, QByteArray> attesi[] = {
        {0, "05"}, {3, "Marzo"}, {14, "2024"}, {19, "05/03/2024"}, {30, "09"}, {33, "30"}, {36, "09:30"},
        {42, "7"}, {46, "Rossi Mario"}, {97, "RSSMRA80A01H501Z"}, {114, "333 1234567"}, {165, "Autovettura"},
        {216, "Fiat"}, {267, "Panda"}, {318, "Rosso"}, {369, "Benzina"}, {420, "AB123CD"}, {451, "Tagliando"},
        {502, "Cambio olio e filtri"}, {753, "Filtro olio"}, {1004, "12,50"}, {1020, "Officina Bianchi"},
        {1071, QByteArray(250, 'n')}, {1322, "S\xEC"}, {1325, "No"},
    };
    for (const auto &[offset, valore] : attesi)
        EXPECT_EQ(campo(rec, offset), valore) << offset;

    // Saved again: the same record is overwritten.
    f()->chkEffettuata->setChecked(true);
    ui().clear();
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.")});
    // The card kept position 1 after the first save, so the second one rewrites that record and
    // the size stays the same.
    EXPECT_EQ(ReadBytes(archivio(QStringLiteral("2024"))).size(), 1328);

    // Back from the archive into a cleared card.
    f()->cmdNuovoClick();
    // Checked before reloading: otherwise values left over on the card could pass for values read
    // from the archive.
    EXPECT_EQ(f()->txtMarca->text(), QString());
    EXPECT_FALSE(f()->chkDaConfermare->isChecked());
    f()->cmdPrimoClick();
    EXPECT_EQ(f()->txtGiorno->currentText(), QStringLiteral("05"));
    EXPECT_EQ(f()->txtMese->currentText(), QStringLiteral("Marzo"));
    EXPECT_EQ(f()->txtMinutiApp->currentText(), QStringLiteral("30"));
    EXPECT_EQ(f()->txtConducente->text(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(f()->txtCosto->text(), QStringLiteral("12,50"));
    EXPECT_EQ(f()->txtNote->text(), QString(250, u'n'));
    EXPECT_TRUE(f()->chkDaConfermare->isChecked());
    EXPECT_TRUE(f()->chkEffettuata->isChecked());
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("1"));

    // A flag neither "Sì" nor "No" shows unticked, not the previous record's tick.
    ArchiviaScadenze(archivio(QStringLiteral("2024")),
                     {Scadenza(QDate(2024, 6, 1), "08:00", 1, QStringLiteral("X"),
                               {{"DaConfermare", QString()}, {"Effettuata", QStringLiteral("si")}})});
    // The record was added to the file while the form was open, and becomes number 2. The card
    // still shows record 1 with both boxes ticked, so both must be cleared by the load.
    f()->cmdAvantiClick();
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_FALSE(f()->chkDaConfermare->isChecked());
    EXPECT_FALSE(f()->chkEffettuata->isChecked());
}

TEST_F(ScadenzarioTest, CostIsNormalisedAndATooLongOneRefused)
{
    apri(QStringLiteral("2024"));
    struct {
        // At least two decimals are written and at most four kept, with rounding: "1,23456"
        // becomes "1,2346". Blank text and a lone comma count as zero.
        const char *digitato, *salvato;
    } casi[] = {{"", "0,00"}, {"   ", "0,00"}, {"12", "12,00"}, {"0,5", "0,50"}, {"1,23456", "1,2346"}, {",", "0,00"}};
    for (const auto &c : casi) {
        // A new card for each case, so that each is stored as its own record instead of
        // overwriting the last.
        f()->cmdNuovoClick();
        compila();
        f()->txtCosto->setText(QString::fromLatin1(c.digitato));
        ui().clear();
        f()->cmdSalvaClick();
        EXPECT_EQ(ui().texts(QStringLiteral("warning")), QStringList()) << c.digitato;
        // The position shown after saving is the number of the record just written.
        const auto r = Archive<TRecScadenza>(archivio(QStringLiteral("2024"))).Read(f()->lblPosizione->text().toInt());
        EXPECT_EQ(r.Costo.get(), QString::fromLatin1(c.salvato)) << c.digitato;
    }
    // Fifteen digits gain ",00": the cost is refused, never stored cut.
    f()->cmdNuovoClick();
    compila();
    // With ",00" this makes 18 characters, against the 15 the cost field can hold.
    f()->txtCosto->setText(QStringLiteral("123456789012345"));
    // Taken before the attempt, to show that a refused save leaves the archive identical byte for
    // byte.
    const QByteArray prima = ReadBytes(archivio(QStringLiteral("2024")));
    ui().clear();
    f()->cmdSalvaClick();
    ASSERT_EQ(ui().texts(QStringLiteral("warning")).size(), 1);
    EXPECT_TRUE(ui().texts(QStringLiteral("warning")).front().contains(QStringLiteral("\"Costo intervento\"")));
    EXPECT_EQ(ReadBytes(archivio(QStringLiteral("2024"))), prima);
    EXPECT_EQ(f()->lblPosizione->text(), QString());

    // Leaving the field normalises it.
    f()->txtCosto->setText(QStringLiteral("7,1"));
    lascia(f()->txtCosto);
    EXPECT_EQ(f()->txtCosto->text(), QStringLiteral("7,10"));
}

// Duplicating detaches the card from its record: the contents stay, the position goes, and the
// next save adds a new record.
TEST_F(ScadenzarioTest, DuplicateKeepsAllButDateAndTime)
{
    apri(QStringLiteral("2024"));
    ui().clear();
    // The card has no position yet, so there is nothing stored to duplicate and a warning is
    // given.
    f()->cmdDuplicaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("warning")),
              QStringList{QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                                         "questa è stata inserita in archivio.")});
    compila();
    f()->txtNote->setText(QStringLiteral("Revisione"));
    f()->chkEffettuata->setChecked(true);
    f()->cmdSalvaClick();
    const QByteArray primo = ReadBytes(archivio(QStringLiteral("2024")));
    ui().clear();
    f()->cmdDuplicaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("information")),
              QStringList{QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                         "Al termine premere Salva per inserire la scheda in archivio.")});
    // The empty position is what makes the next save append; if it still said 1, the original
    // would be overwritten.
    EXPECT_EQ(f()->lblPosizione->text(), QString());
    EXPECT_EQ(f()->txtGiorno->currentText(), QString());
    EXPECT_EQ(f()->txtMese->currentText(), QString());
    EXPECT_EQ(f()->txtOreApp->currentText(), QStringLiteral("00"));
    EXPECT_EQ(f()->txtMinutiApp->currentText(), QStringLiteral("00"));
    EXPECT_EQ(f()->txtTarga->text(), QStringLiteral("AB123CD"));
    EXPECT_EQ(f()->txtNote->text(), QStringLiteral("Revisione"));
    EXPECT_TRUE(f()->chkEffettuata->isChecked());
    // The time is left at 00:00, which passes the two-digit checks, so day and month are enough to
    // save again.
    f()->txtGiorno->setEditText(QStringLiteral("06"));
    f()->txtMese->setEditText(QStringLiteral("Aprile"));
    f()->cmdSalvaClick();
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("2"));
    const QByteArray tutto = ReadBytes(archivio(QStringLiteral("2024")));
    // The first 1328 bytes are the original record, which must be untouched by saving the copy.
    EXPECT_EQ(tutto.left(1328), primo);
    EXPECT_EQ(Archive<TRecScadenza>(archivio(QStringLiteral("2024"))).Read(2).Data.get(), QStringLiteral("06/04/2024"));
}

// Moving past either end stays on the first or last record and gives no message; an empty archive
// does give one.
TEST_F(ScadenzarioTest, Navigation)
{
    apri(QStringLiteral("2024"));
    ui().clear();
    f()->cmdAvantiClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("L'archivio non contiene nessuna scheda.")});
    // Written while the form has the year open: the next move must find records in an archive that
    // was empty a moment ago.
    ArchiviaScadenze(archivio(QStringLiteral("2024")),
                     {Scadenza(QDate(2024, 1, 3), "08:00", 1, QStringLiteral("A")),
                      Scadenza(QDate(2024, 2, 3), "08:00", 1, QStringLiteral("B")),
                      Scadenza(QDate(2024, 3, 3), "08:00", 1, QStringLiteral("C"))});
    ui().clear();
    struct {
        // Pointers to the click handlers let one table describe the whole walk. The steps depend
        // on each other, since each starts from the record the previous one reached.
        void (TfrmScadenzario::*comando)();
        const char *targa, *posizione;
    } passi[] = {
        {&TfrmScadenzario::cmdIndietroClick, "A", "1"}, {&TfrmScadenzario::cmdIndietroClick, "A", "1"},
        {&TfrmScadenzario::cmdAvantiClick, "B", "2"},   {&TfrmScadenzario::cmdUltimoClick, "C", "3"},
        {&TfrmScadenzario::cmdAvantiClick, "C", "3"},   {&TfrmScadenzario::cmdIndietroClick, "B", "2"},
        {&TfrmScadenzario::cmdPrimoClick, "A", "1"},
    };
    for (const auto &p : passi) {
        (f()->*p.comando)();
        EXPECT_EQ(f()->txtTarga->text(), QString::fromLatin1(p.targa));
        EXPECT_EQ(f()->lblPosizione->text(), QString::fromLatin1(p.posizione));
    }
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(ScadenzarioTest, FieldsKeepTheirRules)
{
    apri(QStringLiteral("2024"));
    f()->show();
    QApplication::setActiveWindow(f());
    // Day, month, hour and minute come from their lists only.
    f()->txtGiorno->setEditText(QStringLiteral("05"));
    // Letters are ignored, while Backspace empties the whole entry instead of removing one
    // character.
    QTest::keyClicks(f()->txtGiorno, QStringLiteral("xa"));
    EXPECT_EQ(f()->txtGiorno->currentText(), QStringLiteral("05"));
    QTest::keyClick(f()->txtGiorno, Qt::Key_Backspace);
    EXPECT_EQ(f()->txtGiorno->currentText(), QString());
    f()->txtMese->setEditText(QStringLiteral("marzo"));
    lascia(f()->txtMese);
    // Leaving the field is stricter than saving: "marzo" is cleared here for its small letter,
    // whereas a save accepts "aprile" if the field was never left.
    EXPECT_EQ(f()->txtMese->currentText(), QString());  // not an item as spelled
    f()->txtOreApp->setEditText(QStringLiteral("23"));
    lascia(f()->txtOreApp);
    EXPECT_EQ(f()->txtOreApp->currentText(), QStringLiteral("23"));

    // Digits only for the warning days, three at most; capitals for the plate.
    f()->txtAvviso->setFocus();
    QTest::keyClicks(f()->txtAvviso, QStringLiteral("1x2345"));
    // The x is dropped, then 4 and 5 find the field already full with "123".
    EXPECT_EQ(f()->txtAvviso->text(), QStringLiteral("123"));
    f()->txtTarga->clear();
    QTest::keyClicks(f()->txtTarga, QStringLiteral("ab12 "));
    // Letters become capitals as they are typed, and the blank is not accepted.
    EXPECT_EQ(f()->txtTarga->text(), QStringLiteral("AB12"));
    QTest::keyClicks(f()->txtCosto, QStringLiteral("a1,5"));
    // The field may still hold its "0,00", so only the end of the text is compared.
    EXPECT_EQ(f()->txtCosto->text().right(3), QStringLiteral("1,5"));

    // Enter runs through the card and wraps from the notes to the day.
    f()->txtNote->setFocus();
    QTest::keyClick(f()->txtNote, Qt::Key_Return);
    EXPECT_TRUE(f()->txtGiorno->hasFocus());
    f()->txtAvviso->setFocus();
    QTest::keyClick(f()->txtAvviso, Qt::Key_Return);
    EXPECT_TRUE(f()->txtConducente->hasFocus());
    f()->hide();
}

// The printout comes from the widgets, not from the archive: neither card printed here was saved.
TEST_F(ScadenzarioTest, SheetPrintsTheCardAsShown)
{
    apri(QStringLiteral("2024"));
    // Sends the print to a PDF whose text can be read back; the second print replaces the first.
    ui().printOutput = path(QStringLiteral("scheda.pdf"));
    f()->cmdStampaClick();
    EXPECT_EQ(PdfTitolo(ui().printOutput), QStringLiteral("Scheda informativa"));
    QStringList righe = RigheTesto(PdfText(ui().printOutput));
    EXPECT_TRUE(righe.contains(QStringLiteral("SCHEDA SCADENZA MANUTENZIONE")));
    EXPECT_TRUE(righe.contains(QStringLiteral("Ora appuntamento: 00:00"))) << righe.join(u'\n').toStdString();
    // With no day or month chosen, the date line holds just the year that was opened.
    EXPECT_TRUE(righe.contains(QStringLiteral("Data scadenza: 2024")));
    EXPECT_TRUE(righe.contains(QStringLiteral("Costo intervento: 0,00")));
    EXPECT_TRUE(righe.contains(QStringLiteral("Manutenzione effettuata: No")));

    compila();
    // Square brackets typed by the user must be printed as they are, not taken as a mark to fill
    // in with a date.
    f()->txtNote->setText(QStringLiteral("[DATE] resta"));
    f()->chkEffettuata->setChecked(true);
    f()->cmdStampaClick();
    righe = RigheTesto(PdfText(ui().printOutput));
    EXPECT_TRUE(righe.contains(QStringLiteral("Data scadenza: 05 Marzo 2024")));
    EXPECT_TRUE(righe.contains(QStringLiteral("Ora appuntamento: 09:30")));
    EXPECT_TRUE(righe.contains(QStringLiteral("Giorni preavviso: 7")));
    EXPECT_TRUE(righe.contains(QStringLiteral("Note: [DATE] resta")));
    EXPECT_TRUE(righe.contains(QStringLiteral("Manutenzione effettuata: Sì")));
    // The line is searched by its beginning, so it may go on after the date, but it must occur
    // exactly once.
    EXPECT_TRUE(righe.filter(QStringLiteral("Stampa eseguita in data ") + DataInTesto(QDate::currentDate())).size() == 1);
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty());
}
