/*
 * Drives the booking form through its controls and command handlers, then checks messages, labels
 * and the bytes of the archive file. The fixture leaves the year 2024 open before each test, so a
 * test that needs the year panel closes and shows the form again. From there the usual path is to
 * fill the form, alter a field or two, save, and look at the recorded messages or the file. The
 * message recorder is shared by all steps of a test, so it is cleared where the whole list of
 * messages is compared.
 */
#include "bookings/Prenotazioni.h"
#include "common/controls/Tasti.h"
#include "common/text/Date.h"
#include "common/storage/Archive.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTest>

namespace {

class PrenotazioniTest : public FormsEnv {
protected:
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmPrenotazioni->Show();
        apri(QStringLiteral("2024"));
    }
    TfrmPrenotazioni *f() { return frmPrenotazioni; }
    // Opens a year by calling the button's handler directly. The keyboard route to the same
    // handler is covered by the Tab and Enter test.
    void apri(const QString &anno)
    {
        f()->txtAnno->setText(anno);
        f()->btnApriClick();
    }
    // Writes just enough for a save to succeed. The minutes are left alone: they hold "00" after
    // opening a year or after cmdNuovoClick, which is why 18 and 09 are stored as "18:00" and
    // "09:00". Places, colour, seats and e-mail are not set either, so they are not required.
    void fill()
    {
        f()->txtGiornoRit->setEditText(QStringLiteral("10"));
        f()->txtMeseRit->setEditText(QStringLiteral("Maggio"));
        f()->txtOreRit->setEditText(QStringLiteral("18"));
        f()->txtGiornoRic->setEditText(QStringLiteral("12"));
        f()->txtMeseRic->setEditText(QStringLiteral("Maggio"));
        f()->txtOreRic->setEditText(QStringLiteral("09"));
        f()->txtVeicolo->setText(QStringLiteral("Autovettura"));
        f()->txtMarca->setText(QStringLiteral("Fiat"));
        f()->txtModello->setText(QStringLiteral("Panda"));
        f()->txtTarga->setText(QStringLiteral("AB123CD"));
        f()->txtCliente->setText(QStringLiteral("Rossi Mario"));
    }
};

// Reads one length-prefixed text from a raw record; offset is that of the length byte, not of the
// first character. With bytes 2, '1', '0' at offset 0 it returns mid(1, 2), that is "10". The cast
// keeps a length above 127 from turning negative where char is signed.
QByteArray field(const QByteArray &record, int offset)
{
    return record.mid(offset + 1, static_cast<unsigned char>(record[offset]));
}

} // namespace

TEST_F(PrenotazioniTest, YearPanelAcceptsExactlyFourDigits)
{
    // Three of these have four characters but are not all digits, so a test of the length alone
    // would let them through.
    for (const char *anno : {"24", " 202", "..\\x", "20a4", ""}) {
        // Reopening brings the year panel back, and clearing the recorder afterwards leaves only
        // the message of this attempt to compare.
        f()->Close();
        frmPrenotazioni->Show();
        ui().clear();
        apri(QString::fromUtf8(anno));
        EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")}) << anno;
        EXPECT_TRUE(f()->panAvvio->isVisible());
    }
    // The last refusal left the panel up, so a good year can follow without reopening the form.
    apri(QStringLiteral("2023"));
    EXPECT_EQ(f()->lblFile->text(), path(QStringLiteral("2023.car")));
    EXPECT_EQ(f()->lblAnnoRic->text(), QStringLiteral("2023"));
    EXPECT_EQ(f()->windowTitle(), QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Prenotazione veicoli anno 2023"));
    EXPECT_TRUE(f()->panContainer->isVisible());
    // Opening a year only sets the name of the archive. The file appears at the first command that
    // reads it, here the move to the first record, which finds it empty and says so.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2023.car"))));
    f()->cmdPrimoClick();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("2023.car"))));
    EXPECT_EQ(ui().last().text, QStringLiteral("L'archivio non contiene nessuna scheda."));
}

TEST_F(PrenotazioniTest, SaveChecksInOrder)
{
    ui().clear();
    f()->cmdSalvaClick(); // hours and minutes hold "00": the day comes first
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il giorno del ritiro del veicolo.")});
    const QString p = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    // Each case damages a complete form and names the single message expected. Where two fields
    // are damaged, the message shows which check runs first: with hours and minutes both empty the
    // hour is reported, with "8" and "5" again the hour, with make and customer both empty the
    // make. Presence and two-digit checks come with the fields; a misspelt month, a date such as
    // 31 April and a return on the 09th for a pick-up on the 10th have messages of their own.
    struct { std::function<void()> spoil; QString message; } cases[] = {
        {[this] { f()->txtGiornoRit->setEditText(QStringLiteral("7")); }, p + QStringLiteral("il giorno del ritiro del veicolo usando due cifre.")},
        {[this] { f()->txtMeseRit->setEditText(QString()); }, p + QStringLiteral("il mese del ritiro del veicolo.")},
        {[this] { f()->txtOreRit->setEditText(QString()); f()->txtMinutiRit->setEditText(QString()); }, p + QStringLiteral("l'ora del ritiro del veicolo.")},
        {[this] { f()->txtMinutiRit->setEditText(QString()); }, p + QStringLiteral("i minuti dell'ora del ritiro del veicolo.")},
        {[this] { f()->txtOreRit->setEditText(QStringLiteral("8")); f()->txtMinutiRit->setEditText(QStringLiteral("5")); }, p + QStringLiteral("l'ora del ritiro del veicolo usando due cifre.")},
        {[this] { f()->txtMinutiRic->setEditText(QStringLiteral("5")); }, p + QStringLiteral("i minuti dell'ora della riconsegna del veicolo usando due cifre.")},
        {[this] { f()->txtGiornoRic->setEditText(QString()); }, p + QStringLiteral("il giorno della riconsegna del veicolo.")},
        {[this] { f()->txtMarca->clear(); f()->txtCliente->clear(); }, p + QStringLiteral("la marca del veicolo.")},
        {[this] { f()->txtTarga->setText(QStringLiteral(" ")); }, p + QStringLiteral("il numero di targa del veicolo.")},
        {[this] { f()->txtCliente->clear(); }, p + QStringLiteral("il nome del cliente.")},
        {[this] { f()->txtMeseRit->setEditText(QStringLiteral("Maggi")); },
         QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.")},
        {[this] { f()->txtGiornoRit->setEditText(QStringLiteral("31")); f()->txtMeseRit->setEditText(QStringLiteral("Aprile")); },
         QStringLiteral("Attenzione: la data 31/04/2024 non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.")},
        {[this] { f()->txtGiornoRic->setEditText(QStringLiteral("09")); },
         QStringLiteral("Attenzione: la data di rientro del veicolo (09/05/2024) non può essere anteriore a quella di partenza (10/05/2024).\n\r\n\rPer poter salvare la prenotazione è necessario indicare un intervallo di tempo valido.")},
    };
    for (const auto &c : cases) {
        // Needed before fill(), which does not touch the minutes: without it the empty or
        // one-digit minutes of an earlier case would stay and change the message of the next one.
        f()->cmdNuovoClick();
        fill();
        c.spoil();
        ui().clear();
        f()->cmdSalvaClick();
        EXPECT_EQ(ui().texts(), QStringList{c.message});
    }
    // A refused save must leave the disk alone, down to not creating an empty archive.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2024.car"))));
}

// Fixes the binary layout of a record, first by saving and reading the bytes, then by loading
// bytes composed here. A change of any offset breaks the reading of existing archives.
TEST_F(PrenotazioniTest, SavedRecordLayoutAndLoadingBack)
{
    fill();
    f()->txtGiornoRic->setEditText(QStringLiteral("10")); // same day, earlier hour: accepted
    // 55 letters plus "@a.it" make 60 characters, ten more than the record can hold.
    f()->txtEmail->setText(QString(55, u'x') + QStringLiteral("@a.it"));
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().last().text, QStringLiteral("La scheda corrente è stata salvata in archivio."));
    const QByteArray b = ReadBytes(path(QStringLiteral("2024.car")));
    // One record is 704 bytes. The last text starts at 653 with its length byte and has room for
    // 50 characters: 653 + 1 + 50 = 704. The assertion stops the test before the offsets below are
    // read from a shorter array.
    ASSERT_EQ(b.size(), 704);
    EXPECT_EQ(field(b, 0), QByteArray("10"));
    EXPECT_EQ(field(b, 3), QByteArray("Maggio"));
    EXPECT_EQ(field(b, 14), QByteArray("2024"));
    // Derived on saving, not typed: day "10", month "Maggio" and the archive year 2024 give
    // "10/05/2024".
    EXPECT_EQ(field(b, 19), QByteArray("10/05/2024"));
    EXPECT_EQ(field(b, 36), QByteArray("18:00"));
    EXPECT_EQ(field(b, 61), QByteArray("10/05/2024"));
    EXPECT_EQ(field(b, 78), QByteArray("09:00"));
    EXPECT_EQ(field(b, 421), QByteArray("AB123CD"));
    EXPECT_EQ(field(b, 503), QByteArray("Rossi Mario"));
    EXPECT_EQ(field(b, 653).size(), 50);
    EXPECT_EQ(LunghezzaMassima(f()->txtEmail), 50); // the edit keeps no more than the record

    // A record of another year's archive written by another program loads whole.
    QByteArray other(704, '\0');
    // The inverse of field(): the length byte first, then the text over as many zero bytes, so the
    // record stays 704 bytes long. Fields never put keep a zero length and load as empty text.
    auto put = [&](int o, const QByteArray &t) { other[o] = char(t.size()); other.replace(o + 1, t.size(), t); };
    put(0, "29"); put(3, "Febbraio"); put(14, "2028"); put(19, "29/02/2028"); put(30, "07"); put(33, "30");
    put(36, "07:30"); put(56, "2028"); put(184 + 2, "Furgone"); put(653, "a@b.it");
    // Two records of 704 bytes now lie in the file, replaced without the form being told. The move
    // to the last one has to read the file again, and positions are shown counting from 1, hence
    // "2".
    WriteBytes(path(QStringLiteral("2024.car")), b + other);
    f()->cmdUltimoClick();
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(f()->txtMeseRit->currentText(), QStringLiteral("Febbraio"));
    // The year shown is the record's own 2028, although the archive opened is that of 2024.
    EXPECT_EQ(f()->lblAnnoRit->text(), QStringLiteral("2028"));
    EXPECT_EQ(f()->lblOraRit->text(), QStringLiteral("07:30"));
    EXPECT_EQ(f()->txtVeicolo->text(), QStringLiteral("Furgone"));
    EXPECT_EQ(f()->txtEmail->text(), QStringLiteral("a@b.it"));
}

TEST_F(PrenotazioniTest, LeapDayDependsOnTheArchiveYear)
{
    // 2024 has a 29 February and 2023 has not. The return stays on 12 May, later than the pick-up
    // in both years, so only the existence of the date decides.
    for (const auto &[anno, ok] : {std::pair{"2024", true}, std::pair{"2023", false}}) {
        f()->Close();
        frmPrenotazioni->Show();
        apri(QString::fromLatin1(anno));
        fill();
        f()->txtGiornoRit->setEditText(QStringLiteral("29"));
        f()->txtMeseRit->setEditText(QStringLiteral("Febbraio"));
        ui().clear();
        f()->cmdSalvaClick();
        // A successful save is told by an "information" message; a refusal has another kind. The
        // text is printed on failure to show which check stopped it.
        EXPECT_EQ(ui().last().kind == QStringLiteral("information"), ok) << anno << ui().last().text.toStdString();
    }
}

TEST_F(PrenotazioniTest, ListOnlyCombosAndCurrentDateButtons)
{
    // Qt gives keyboard focus only inside the active window, and the focus checks below depend on
    // it.
    QApplication::setActiveWindow(f());
    f()->txtGiornoRit->setFocus();
    // A typed digit selects an item of the list instead of being inserted, so "7" gives "07".
    // Index 6 gives the same text, as the list starts from "01" at index 0.
    QTest::keyClicks(f()->txtGiornoRit, QStringLiteral("7"));
    EXPECT_EQ(f()->txtGiornoRit->currentText(), QStringLiteral("07"));
    f()->txtGiornoRit->setCurrentIndex(6);
    EXPECT_EQ(f()->txtGiornoRit->currentText(), QStringLiteral("07"));
    QTest::keyClick(f()->txtGiornoRit, Qt::Key_Backspace);
    EXPECT_EQ(f()->txtGiornoRit->currentText(), QString());
    f()->txtMeseRit->setEditText(QStringLiteral("maggio")); // letter case counts
    f()->txtMeseRit->setFocus();
    // Leaving the month is what triggers its check: "maggio" is not the list's "Maggio", so the
    // text is emptied when the focus moves on.
    f()->txtSedeRic->setFocus();
    EXPECT_EQ(f()->txtMeseRit->currentText(), QString());
    QTest::keyClick(f()->txtSedeRic, Qt::Key_Return); // the chain wraps
    EXPECT_EQ(QApplication::focusWidget(), f()->txtGiornoRit);

    const QDateTime before = QDateTime::currentDateTime();
    f()->impRitiroClick();
    EXPECT_EQ(f()->txtGiornoRit->currentText(), before.toString(QStringLiteral("dd")));
    // month() counts from 1 and the list of names from 0: May is 5 and sits at index 4.
    EXPECT_EQ(f()->txtMeseRit->currentText(), NomiMesi()[before.date().month() - 1]);
    EXPECT_EQ(f()->lblAnnoRit->text(), QStringLiteral("2024")); // the archive's year stays

    // Pasted, as the user does it.
    f()->txtTarga->clear();
    // Plain letters are raised to capitals and the space is dropped, while "è" stays as it is. The
    // e-mail below also loses its spaces but keeps its letter case.
    f()->txtTarga->insert(QStringLiteral("ab1è "));
    EXPECT_EQ(f()->txtTarga->text(), QStringLiteral("AB1è"));
    f()->txtEmail->clear();
    f()->txtEmail->insert(QStringLiteral(" Mario@X.it "));
    EXPECT_EQ(f()->txtEmail->text(), QStringLiteral("Mario@X.it"));
}

TEST_F(PrenotazioniTest, TabFollowsTheEnterChainFramesAreYellowAndEnterPressesApri)
{
    QApplication::setActiveWindow(f());
    // The focus may sit on a widget inside the input rather than on the input itself, so a
    // descendant counts too. The key is sent to the focused widget for the same reason.
    auto haFuoco = [](QWidget *w) {
        QWidget *fw = QApplication::focusWidget();
        return fw == w || (fw && w->isAncestorOf(fw));
    };
    const auto catena = f()->Ingressi();
    // Checks each neighbouring pair, n - 1 for n inputs. Writing i + 1 < size() avoids subtracting
    // from an unsigned size that could be zero. The step from the last input to the first is not
    // tried here.
    for (size_t i = 0; i + 1 < catena.size(); ++i) {
        catena[i]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(haFuoco(catena[i + 1])) << catena[i]->objectName().toStdString() << " -> "
                                            << QApplication::focusWidget()->objectName().toStdString();
    }
    // The focus frame shows yellow, also inside the white sections.
    for (const char *nome : {"Marca", "GiornoRit", "SedeRic"}) {
        // Input and frame are paired by name: "txt" and "eff" followed by the same word.
        QWidget *input = f()->findChild<QWidget *>(QStringLiteral("txt") + QLatin1String(nome));
        auto *cornice = f()->findChild<QWidget *>(QStringLiteral("eff") + QLatin1String(nome));
        ASSERT_TRUE(input && cornice) << nome;
        input->setFocus();
        EXPECT_TRUE(cornice->isVisible()) << nome;
        // The sampled pixel is close to the left edge at half height, where the frame's own colour
        // shows beside the input.
        const QImage img = cornice->grab().toImage();
        EXPECT_EQ(img.pixelColor(3, img.height() / 2), QColor(0xFF, 0xFF, 0x00)) << nome;
    }

    // Enter on the focused "Apri" opens the year typed.
    f()->Close();
    frmPrenotazioni->Show();
    QApplication::setActiveWindow(f());
    f()->txtAnno->setText(QStringLiteral("2025"));
    f()->btnApri->setFocus();
    QTest::keyClick(f()->btnApri, Qt::Key_Return);
    EXPECT_EQ(f()->lblFile->text(), path(QStringLiteral("2025.car")));
    EXPECT_TRUE(f()->panContainer->isVisible());
}

// The form remembers whether its booking is already in the archive: a second save rewrites that
// record, and cmdNuovoClick breaks the link so that the next save appends.
TEST_F(PrenotazioniTest, SecondSaveOverwritesAndNewAppends)
{
    fill();
    f()->cmdSalvaClick();
    f()->txtSedeRit->setText(QStringLiteral("Roma"));
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().last().text, QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    f()->cmdNuovoClick();
    EXPECT_EQ(f()->lblAnnoRit->text(), QStringLiteral("2024"));
    // The 18 typed before is gone and the hour is back to its starting value.
    EXPECT_EQ(f()->txtOreRit->currentText(), QStringLiteral("00"));
    fill();
    f()->cmdSalvaClick();
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("2"));
    // Three saves leave two records, and the first one holds the place added by the second save:
    // it was changed where it stood.
    const auto all = Archive<TRecPrenotazione>(f()->lblFile->text()).ReadAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].SedeRit.get(), QStringLiteral("Roma"));
}
