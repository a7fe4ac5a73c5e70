/*
 * Drives the login and change-password windows through their fields and click handlers, then
 * checks which window is visible, which messages were recorded and what the password file holds.
 * LoginTest writes an encoded password to unins000.dll and shows the login window before each
 * test. StartTest calls AvviaForms itself, so that it can watch the other forms appear as the
 * event loop turns. Messages pile up in ui() until clear(), so a test that expects an exact list
 * clears it between steps.
 */
#include "common/storage/Archive.h"
#include "common/storage/IniFile.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Crypt.h"
#include "shell/Password.h"
#include "shell/Startup.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// The stored text is in capitals because typed text is trimmed and upper-cased before it is
// compared; a lower-case value here would match no input.
void storePassword(const QString &file)
{
    IniFile(file).WriteString(QStringLiteral("Accesso"), QStringLiteral("Valore"), CryptEncode(QStringLiteral("MOLTIPLICABILE")));
}

class LoginTest : public FormsEnv {
protected:
    void SetUp() override
    {
        // The base comes first: the lines below need the test's path and an existing frmPassword.
        FormsEnv::SetUp();
        storePassword(path(QStringLiteral("unins000.dll")));
        frmPassword->Show();
    }
    // Calls the OK handler directly, so the attempt is made whether or not the button is enabled.
    void login(const QString &typed)
    {
        frmPassword->txtPassword->setText(typed);
        frmPassword->cmdOKClick();
    }
    // Opens the change window from the login window. After a refusal that window stays open, so a
    // second attempt fills its fields directly instead of calling this again.
    void change(const QString &old, const QString &nuova, const QString &conferma)
    {
        frmPassword->btnCambiaPasswordClick();
        frmCambiaPassword->txtPasswordOld->setText(old);
        frmCambiaPassword->txtPasswordNew->setText(nuova);
        frmCambiaPassword->txtConferma->setText(conferma);
        frmCambiaPassword->cmdOKClick();
    }
    // Returns the value as it is in the file, still encoded: compare it with CryptEncode of the
    // normalised password, not with plain text.
    QString stored() { return IniFile(path(QStringLiteral("unins000.dll"))).ReadString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QString()); }
};

} // namespace

TEST_F(LoginTest, PasswordsAcceptedAndRefused)
{
    // Outer spaces and case do not count: "  MoltiplicabilE " becomes MOLTIPLICABILE. An inner
    // space does: "moltipli cabile" becomes MOLTIPLI CABILE and is refused.
    struct { const char *typed; bool ok; } cases[] = {
        {"moltiplicabile", true}, {"  MoltiplicabilE ", true}, {"MOLTIPLICABILE", true},
        {"moltipli cabile", false}, {"moltiplicabil", false}, {"x", false},
    };
    for (const auto &c : cases) {
        // An accepted case leaves the menu visible and the login hidden, so each case starts by
        // putting back the windows and the message log.
        ui().clear();
        frmAvvio->Hide();
        frmPassword->Show();
        login(QString::fromUtf8(c.typed));
        if (c.ok) {
            EXPECT_TRUE(ui().shown.empty()) << c.typed;
            EXPECT_TRUE(frmAvvio->isVisible()) << c.typed;
            EXPECT_FALSE(frmPassword->isVisible()) << c.typed;
        } else {
            EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: password errata.")}) << c.typed;
            EXPECT_EQ(frmPassword->txtPassword->text(), QString());
            EXPECT_FALSE(frmAvvio->isVisible());
        }
    }
}

TEST_F(LoginTest, AccentedLettersAreNotUpperCased)
{
    // Replaces the value written by SetUp; the last letter is already a capital È.
    IniFile(path(QStringLiteral("unins000.dll")))
        .WriteString(QStringLiteral("Accesso"), QStringLiteral("Valore"), CryptEncode(QStringLiteral("CAFÈ")));
    // Upper-casing leaves è alone: "cafè" becomes CAFè, which differs from CAFÈ, while "cafÈ"
    // below becomes CAFÈ and matches.
    login(QStringLiteral("cafè"));
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: password errata.")});
    login(QStringLiteral("cafÈ"));
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(LoginTest, MissingOrDamagedPasswordFile)
{
    // Without the file there is no read error: the answer is the same as for a wrong password.
    QFile::remove(path(QStringLiteral("unins000.dll")));
    login(QStringLiteral("moltiplicabile"));
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: password errata.")});
    ui().clear();
    // Here the value exists but is damaged. That gives the reading error instead, and the typed
    // text stays in the field, whereas a wrong password empties it.
    WriteBytes(path(QStringLiteral("unins000.dll")), "[Accesso]\r\nValore=5Z\r\n");
    login(QStringLiteral("moltiplicabile"));
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                                       "lettura della password. Si consiglia di reinstallare il software.")});
    EXPECT_EQ(frmPassword->txtPassword->text(), QStringLiteral("moltiplicabile"));
}

TEST_F(LoginTest, OkEnabledOnlyForNonBlankTextAndEnterLogsIn)
{
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    frmPassword->txtPassword->setText(QStringLiteral("   "));
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    // Enter must obey the same condition as the button: with only blanks typed nothing happens,
    // not even the wrong password message.
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    EXPECT_TRUE(ui().shown.empty());
    frmPassword->txtPassword->setText(QStringLiteral("moltiplicabile"));
    EXPECT_TRUE(frmPassword->cmdOK->isEnabled());
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(LoginTest, ChangePasswordFlow)
{
    // The new password and its confirmation agree, so the refusal can come only from the old
    // password.
    change(QStringLiteral("sbagliata"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: vecchia password errata.")});
    EXPECT_EQ(frmCambiaPassword->txtPasswordOld->text(), QString());

    ui().clear();
    // The two new values differ only in case and would be equal once upper-cased, so this shows
    // that the confirmation is compared as typed.
    frmCambiaPassword->txtPasswordOld->setText(QStringLiteral("moltiplicabile"));
    frmCambiaPassword->txtPasswordNew->setText(QStringLiteral("Nuova"));
    frmCambiaPassword->txtConferma->setText(QStringLiteral("nuova"));
    frmCambiaPassword->cmdOKClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: la nuova password non è stata confermata "
                                                       "correttamente. E' necessario reinserire entrambi i valori.")});
    EXPECT_EQ(frmCambiaPassword->txtConferma->text(), QString());

    ui().clear();
    // The old password is not set again: the field still holds the right one from the step before.
    // Outer spaces are dropped and the inner one is kept, so " segreta 1 " is stored as SEGRETA 1.
    frmCambiaPassword->txtPasswordNew->setText(QStringLiteral(" segreta 1 "));
    frmCambiaPassword->txtConferma->setText(QStringLiteral(" segreta 1 "));
    frmCambiaPassword->cmdOKClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Modifica della password completata con successo.")});
    EXPECT_EQ(stored(), CryptEncode(QStringLiteral("SEGRETA 1")));
    EXPECT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_EQ(frmPassword->txtPassword->text(), QString());

    ui().clear();
    login(QStringLiteral("moltiplicabile"));
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: password errata.")});
    login(QStringLiteral("Segreta 1"));
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(LoginTest, PasswordThatCouldNotBeTypedAgainIsRefused)
{
    const QString before = stored();
    // Old password and confirmation are both right, so it is the new text itself that is refused;
    // the file keeps its value and the window stays open.
    change(QStringLiteral("moltiplicabile"), QStringLiteral("euro€"), QStringLiteral("euro€"));
    ASSERT_EQ(ui().texts().size(), 1);
    EXPECT_TRUE(ui().texts().first().startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(frmCambiaPassword->isVisible());
}

TEST_F(LoginTest, FailedWriteKeepsTheOldPassword)
{
    // Whole bytes are kept, not just the value, so that a file cut short or partly rewritten shows
    // up as well.
    const QByteArray before = ReadBytes(path(QStringLiteral("unins000.dll")));
    frmPassword->btnCambiaPasswordClick();
    frmCambiaPassword->txtPasswordOld->setText(QStringLiteral("moltiplicabile"));
    frmCambiaPassword->txtPasswordNew->setText(QString(200, u'N'));
    frmCambiaPassword->txtConferma->setText(QString(200, u'N'));
    // The limit is in force only during the click; 200 letters cannot fit in 16 bytes, so the save
    // has to fail.
    LimitFileSize(16);
    frmCambiaPassword->cmdOKClick();
    LimitFileSize(0);
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                                       "modifica della password. Si consiglia di reinstallare il software.")});
    EXPECT_EQ(ReadBytes(path(QStringLiteral("unins000.dll"))), before);
    EXPECT_TRUE(frmCambiaPassword->isVisible());
}

TEST_F(LoginTest, ClosingLoginOrMenuEndsTheProgramButHandOverDoesNot)
{
    login(QStringLiteral("moltiplicabile"));
    EXPECT_EQ(ui().terminated, 0);
    frmAvvio->Close();
    EXPECT_EQ(ui().terminated, 1);
    frmPassword->Show();
    frmPassword->cmdEsciClick();
    EXPECT_EQ(ui().terminated, 2);
    // Leaving the change window leads back to the login, so the count stays at 2.
    frmCambiaPassword->Show();
    frmCambiaPassword->cmdEsciClick();
    EXPECT_EQ(ui().terminated, 2);
    EXPECT_TRUE(frmPassword->isVisible());
}

namespace {

// The program's own start: only the login form exists when it shows.
class StartTest : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        // The file is written before AvviaForms, and no events are processed here, so each test
        // begins with the login form alone.
        storePassword(path(QStringLiteral("unins000.dll")));
        AvviaForms();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the forms go while the environment they use still exists.
        DistruggiForms();
        TestEnv::TearDown();
    }
    static int created()
    {
        // FormsAvvio() keeps a slot for each form, null until that form is created, so the filled
        // slots are the progress made.
        int n = 0;
        for (TForm *f : FormsAvvio())
            n += f != nullptr;
        return n;
    }
};

} // namespace

TEST_F(StartTest, LoginShowsFirstAndTheOtherFormsFollowInOrder)
{
    ASSERT_NE(frmPassword, nullptr);
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_EQ(frmAvvio, nullptr);
    EXPECT_EQ(created(), 1);
    // One form per turn of the event loop, always a prefix of the start-up order.
    int before = created();
    // The limit of 1000 turns makes a start that stalls fail at the count below instead of looping
    // forever.
    for (int turn = 0; turn < 1000 && created() < 119; ++turn) {
        QCoreApplication::processEvents();
        const auto forms = FormsAvvio();
        const int now = created();
        EXPECT_GE(now, before);
        // With now = 3, slots 0 to 2 must be filled and 3 to 118 still null.
        for (int i = 0; i < 119; ++i)
            ASSERT_EQ(forms[i] != nullptr, i < now) << i;
        before = now;
    }
    EXPECT_EQ(created(), 119);
    EXPECT_TRUE(frmPassword->isVisible());
}

TEST_F(StartTest, PasswordAcceptedOrChangeAskedBeforeTheRestIsReadyCreatesItFirst)
{
    // The expected window is given as a function because its global pointer is still null when the
    // table is built; it is read after act().
    struct { void (*act)(); TForm *(*shown)(); } cases[] = {
        {[] {
             frmPassword->txtPassword->setText(QStringLiteral("moltiplicabile"));
             frmPassword->cmdOKClick();
         },
         []() -> TForm * { return frmAvvio; }},
        {[] { frmPassword->btnCambiaPasswordClick(); }, []() -> TForm * { return frmCambiaPassword; }},
    };
    for (const auto &c : cases) {
        DistruggiForms();
        AvviaForms();
        ASSERT_EQ(created(), 1);
        // No events are processed between the two counts, so the step from 1 form to 119 happens
        // inside the click handler itself.
        c.act();
        EXPECT_EQ(created(), 119);
        ASSERT_NE(c.shown(), nullptr);
        EXPECT_TRUE(c.shown()->isVisible());
        EXPECT_FALSE(frmPassword->isVisible());
        // Nothing is created twice afterwards.
        const auto forms = FormsAvvio();
        // Gives any creation still queued its turn; the slots must then hold the same pointers as
        // before.
        QCoreApplication::processEvents();
        EXPECT_EQ(FormsAvvio(), forms);
    }
}
