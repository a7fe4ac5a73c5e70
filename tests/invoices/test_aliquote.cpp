/*
 * Tests the dialog of the three VAT rates together with the settings file behind it. A test seeds
 * the file with store, queues a script that edits the dialog and presses its buttons while it is
 * open, and afterwards reads the file back with stored and looks at the messages the user was
 * shown. The script must be queued before the sub-menu's link is clicked, because the click opens
 * the dialog. The cases cover defaults, equal rates, typing and leaving a field, and a save that
 * fails.
 */
#include "common/storage/Impostazioni.h"
#include "common/storage/IniFile.h"
#include "invoices/AliquoteIva.h"
#include "invoices/MenuFattureXML.h"
#include "rates/MenuTariffario.h"
#include "support/TestEnv.h"

#include <QTest>

namespace {

// Works with the two sub-menus alone; the dialog is not in the list, and the scripts get it as the
// form they are handed.
class AliquoteTest : public FormsEnv {
protected:
    // The two sub-menus that open the dialog.
    std::vector<FormProva> Forms() const override
    {
        return {Form<&frmMenuTariffario>(), Form<&frmMenuFattureXML>()};
    }
    QString stored(int i)
    {
        return IniFile(FileFatturazione()).ReadString(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota %1").arg(i), QStringLiteral("<none>"));
    }
    // Passes the texts on as they are, so a test can seed values that leaving a field of the
    // dialog would have rewritten, such as "4" or two blanks.
    void store(const QString &a, const QString &b, const QString &c)
    {
        IniFile ini(FileFatturazione());
        ini.WriteString(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota 1"), a);
        ini.WriteString(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota 2"), b);
        ini.WriteString(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota 3"), c);
    }
    // Opens the dialog from a sub-menu and runs the script on it.
    void viaMenu(std::function<void(TfrmAliquoteIva *)> script)
    {
        // The cast is not checked, so the next modal window to open must be the rates dialog.
        ui().modalScripts.push_back([script](TForm *f) { script(static_cast<TfrmAliquoteIva *>(f)); });
        frmMenuTariffario->Show();
        frmMenuTariffario->lnkWebClick();
    }
};

} // namespace

TEST_F(AliquoteTest, DefaultsShownAndWrittenWhenNothingIsStored)
{
    QStringList shown;
    // Apply is pressed with nothing edited: the defaults on show must reach the file even though
    // no key was there before.
    viaMenu([&](TfrmAliquoteIva *d) {
        shown = {d->txtIva01->text(), d->txtIva02->text(), d->txtIva03->text()};
        d->btnApplicaClick();
    });
    EXPECT_EQ(shown, QStringList({QStringLiteral("22,00"), QStringLiteral("10,00"), QStringLiteral("5,00")}));
    EXPECT_EQ(stored(1), QStringLiteral("22,00"));
    EXPECT_EQ(stored(3), QStringLiteral("5,00"));
    EXPECT_TRUE(frmMenuTariffario->isVisible()); // the sub-menu stays open
    EXPECT_EQ(frmMenuTariffario->lblMemory->text(), QStringLiteral("avvio"));
}

TEST_F(AliquoteTest, StoredValuesAndTheDefaultRule)
{
    // One case for each outcome: a zero and a blank text give way to the default of their own
    // position, 22,00 for the first and 10,00 for the second, while "4" is a usable rate and is
    // kept.
    store(QStringLiteral("0,00"), QStringLiteral("  "), QStringLiteral("4"));
    const auto r = AliquoteIva();
    EXPECT_EQ(r[0], QStringLiteral("22,00"));
    EXPECT_EQ(r[1], QStringLiteral("10,00"));
    EXPECT_EQ(r[2], QStringLiteral("4")); // shown as stored, untouched
    viaMenu([](TfrmAliquoteIva *d) {
        EXPECT_EQ(d->txtIva03->text(), QStringLiteral("4"));
        d->btnApplicaClick();
    });
    // Still "4" and not "4,00": applying does not rewrite a rate that nobody edited.
    EXPECT_EQ(stored(3), QStringLiteral("4"));
}

// Two equal rates reset all three to the defaults, stored, and the user is
// told which rates were equal and what was stored.
TEST_F(AliquoteTest, EqualRatesResetAllThreeAndSaySo)
{
    // Each row holds the three texts put in the dialog, the three expected in the file, and the
    // middle of the warning, or null when no warning is due. In the row 22,1 / 22,01 / 22,10 the
    // first and third are both 22.10, so 1 and 3 are reported. In the last row 22,01, 22 and 22,1
    // are three different amounts and are stored just as typed. The warning shows the amount with
    // two decimals, so "5,000" is told as 5,00.
    struct { const char *a, *b, *c, *ra, *rb, *rc, *uguali; } cases[] = {
        {"22,00", "22,00", "10,00", "22,00", "10,00", "5,00", "1 e 2 sono uguali (22,00)"},
        {"4,00", "10,00", "4,00", "22,00", "10,00", "5,00", "1 e 3 sono uguali (4,00)"},
        {"10,00", "5,00", " 5,00 ", "22,00", "10,00", "5,00", "2 e 3 sono uguali (5,00)"},
        {"7,00", "7,00", "7,00", "22,00", "10,00", "5,00", "1, 2 e 3 sono uguali (7,00)"},
        {"10,00", "22,00", "5,00", "10,00", "22,00", "5,00", nullptr},
        // Compared as amounts, whatever the text the settings or an edit not left hold.
        {"22,0", "22,00", "4,00", "22,00", "10,00", "5,00", "1 e 2 sono uguali (22,00)"},
        {"22,00", "10,00", "22", "22,00", "10,00", "5,00", "1 e 3 sono uguali (22,00)"},
        {"4", " 5 ", "5,000", "22,00", "10,00", "5,00", "2 e 3 sono uguali (5,00)"},
        {"22,1", "22,01", "22,10", "22,00", "10,00", "5,00", "1 e 3 sono uguali (22,10)"},
        {"22,01", "22", "22,1", "22,01", "22", "22,1", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
        // Messages pile up from case to case, so they are dropped first. The file is not reset,
        // but each case replaces the three rates and checks the three keys.
        ui().clear();
        // Starts as true, so the check below also fails if the script never ran.
        bool aperta = true;
        viaMenu([&](TfrmAliquoteIva *d) {
            // setText does not leave the field, so the raw text, blanks included, is what Apply
            // has to compare.
            d->txtIva01->setText(QString::fromUtf8(c.a));
            d->txtIva02->setText(QString::fromUtf8(c.b));
            d->txtIva03->setText(QString::fromUtf8(c.c));
            d->btnApplicaClick();
            aperta = d->isVisible();
        });
        EXPECT_FALSE(aperta);
        EXPECT_EQ(stored(1), QString::fromUtf8(c.ra));
        EXPECT_EQ(stored(2), QString::fromUtf8(c.rb));
        EXPECT_EQ(stored(3), QString::fromUtf8(c.rc));
        EXPECT_EQ(ui().texts(QStringLiteral("warning")),
                  c.uguali ? QStringList{QStringLiteral("Attenzione: le aliquote ") + QString::fromUtf8(c.uguali)
                                         + QStringLiteral(": sono state salvate le aliquote predefinite 22,00, "
                                                          "10,00 e 5,00.")}
                           : QStringList{});
        EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty());
    }
}

TEST_F(AliquoteTest, EditingNormalisesFiltersAndCancelWritesNothing)
{
    store(QStringLiteral("4,00"), QStringLiteral("10,00"), QStringLiteral("5,00"));
    viaMenu([](TfrmAliquoteIva *d) {
        // A widget takes the keyboard focus only in the active window, and the step with Enter
        // depends on leaving a focused field.
        QApplication::setActiveWindow(d);
        d->txtIva01->setFocus();
        d->txtIva01->clear();
        // Digits and the comma get through; the letters, the minus, the point and the blank are
        // dropped, which leaves "12,5".
        QTest::keyClicks(d->txtIva01, QStringLiteral("a-.1 2,5x"));
        EXPECT_EQ(d->txtIva01->text(), QStringLiteral("12,5"));
        QTest::keyClick(d->txtIva01, Qt::Key_Return); // Enter moves on and the edit is normalised
        EXPECT_EQ(d->txtIva01->text(), QStringLiteral("12,50"));
        // setText goes around the typing filter. Two commas make no amount, so leaving the field
        // turns the text into 0,00.
        d->txtIva03->setText(QStringLiteral("1,2,3"));
        d->txtIva03Exit();
        EXPECT_EQ(d->txtIva03->text(), QStringLiteral("0,00"));
        // Five characters can be typed; the normalised "100,00" is shown and kept whole.
        d->txtIva02->clear();
        d->txtIva02->setFocus();
        QTest::keyClicks(d->txtIva02, QStringLiteral("1234567"));
        EXPECT_EQ(d->txtIva02->text(), QStringLiteral("12345"));
        d->txtIva02->clear();
        d->txtIva02->insert(QStringLiteral("1234567")); // pasted: cut like typing
        EXPECT_EQ(d->txtIva02->text(), QStringLiteral("12345"));
        d->txtIva02->setText(QStringLiteral("100"));
        d->txtIva02Exit();
        EXPECT_EQ(d->txtIva02->text(), QStringLiteral("100,00"));
        d->btnAnnullaClick();
    });
    // The first field showed 12,50 when Cancel was pressed, yet the file keeps the seeded 4,00.
    EXPECT_EQ(stored(1), QStringLiteral("4,00"));
}

TEST_F(AliquoteTest, FailedWriteIsReportedAndTheDialogStaysOpen)
{
    store(QStringLiteral("4,00"), QStringLiteral("10,00"), QStringLiteral("5,00"));
    // The raw bytes are compared at the end, so a file cut short or half written would be noticed
    // as well as a changed rate.
    const QByteArray before = ReadBytes(FileFatturazione());
    bool open = false;
    ui().modalScripts.push_back([&](TForm *f) {
        auto *d = static_cast<TfrmAliquoteIva *>(f);
        d->txtIva01->setText(QStringLiteral("7,00"));
        // The limit makes the save fail. It holds for the Apply alone and is lifted with 0 right
        // after, so that later writes are not hit.
        LimitFileSize(8);
        d->btnApplicaClick();
        LimitFileSize(0);
        open = d->isVisible();
    });
    // Opened from the invoices' sub-menu this time, where the other tests go through the tariff
    // one.
    frmMenuFattureXML->Show();
    frmMenuFattureXML->lnkWebClick();
    EXPECT_TRUE(open);
    // Must stop the test when it fails, as the next line takes the first element of the list.
    ASSERT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).first().startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_EQ(ReadBytes(FileFatturazione()), before);
}

// Equal rates whose defaults cannot be stored: the failure alone is told (no
// word of defaults stored), the file and the edits stay as they were, and the
// dialog stays open; stored at the next try, the reset is told then.
TEST_F(AliquoteTest, EqualRatesThatCannotBeStoredAreNotToldAsStored)
{
    store(QStringLiteral("4,00"), QStringLiteral("10,00"), QStringLiteral("5,00"));
    const QByteArray before = ReadBytes(FileFatturazione());
    // "22,00" and "22" are equal as amounts but differ as texts, so finding them unchanged after
    // the failure shows that the edits were neither reset to the defaults nor rewritten.
    const QStringList typed{QStringLiteral("22,00"), QStringLiteral("22"), QStringLiteral("5,00")};
    QStringList afterFailure;
    QStringList warningsAfterFailure;
    QByteArray fileAfterFailure;
    // Both flags start with the opposite of what is expected, so a script that does not run cannot
    // pass.
    bool openAfterFailure = false, openAtTheEnd = true;
    viaMenu([&](TfrmAliquoteIva *d) {
        QLineEdit *edits[] = {d->txtIva01, d->txtIva02, d->txtIva03};
        for (int i = 0; i < 3; ++i)
            edits[i]->setText(typed[i]);
        LimitFileSize(8);
        d->btnApplicaClick();
        LimitFileSize(0);
        openAfterFailure = d->isVisible();
        fileAfterFailure = ReadBytes(FileFatturazione());
        // Copied before the second Apply, which adds the warning about the reset to the same list.
        warningsAfterFailure = ui().texts(QStringLiteral("warning"));
        for (QLineEdit *e : edits)
            afterFailure << e->text();
        // The same edits again, now with no limit: the reset succeeds and the dialog closes.
        d->btnApplicaClick();
        openAtTheEnd = d->isVisible();
    });
    EXPECT_TRUE(openAfterFailure);
    EXPECT_EQ(warningsAfterFailure, QStringList{});
    EXPECT_EQ(afterFailure, typed);
    // One error for the two attempts together, so the second one must not have added any.
    ASSERT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui().texts(QStringLiteral("error"))[0].startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_EQ(fileAfterFailure, before);
    EXPECT_FALSE(openAtTheEnd);
    EXPECT_EQ(ui().texts(QStringLiteral("warning")),
              QStringList{QStringLiteral("Attenzione: le aliquote 1 e 2 sono uguali (22,00): sono state salvate le "
                                         "aliquote predefinite 22,00, 10,00 e 5,00.")});
    EXPECT_EQ(stored(1), QStringLiteral("22,00"));
    EXPECT_EQ(stored(2), QStringLiteral("10,00"));
    EXPECT_EQ(stored(3), QStringLiteral("5,00"));
}
