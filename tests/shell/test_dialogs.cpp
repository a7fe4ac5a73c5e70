/*
 * Tests the small dialogs that other forms open: code checks, attachments, document numbering, the
 * logo, the date picker, and the Escape key that closes them. A test queues answers and modal
 * scripts in ui(), runs a command, and then reads the boxes recorded there and the files left in
 * the test's own folder. A modal script runs while its dialog is open and must be queued before
 * the command. The form fixtures name the forms that own the fields the dialogs fill.
 * LimitFileSize() makes writes fail and has to be lifted with 0 afterwards.
 */
#include "common/storage/AppDir.h"
#include "shell/Dialoghi.h"
#include "common/text/Date.h"
#include "common/storage/IniFile.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/DaSaldare.h"
#include "contracts/ExpContratti.h"
#include "contracts/TrovaContrattiNSC.h"
#include "customers/Clienti.h"
#include "documents/DDT.h"
#include "documents/Preventivi.h"
#include "fines/Multe.h"
#include "invoices/FattureXML.h"
#include "invoices/ImpDivisa.h"
#include "rates/Tariffario.h"
#include "shell/AllegaCartella.h"
#include "shell/Calendario.h"
#include "shell/Carta.h"
#include "shell/Guida.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/Logo.h"
#include "common/forms/Numerazione.h"
#include "common/forms/NumeroDocumento.h"
#include "shell/PartitaIva.h"
#include "warehouse/Magazzino.h"
#include "support/Tastiera.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QCalendarWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

namespace {

const QString CRLF2 = QStringLiteral("\r\n\r\n");

// The error of a settings or picture file that could not be written.
QStringList ErroreDiScrittura(const char *file)
{
    // Returned as a list of one, so that comparing it with ui().texts("error") also proves that a
    // single error was shown. The path is the full one, program folder included.
    return {QStringLiteral("Attenzione: impossibile scrivere il file ") + AppDir() + QString::fromUtf8(file)
            + QStringLiteral(". Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                             "del programma.")};
}

// ---------------------------------------------------------------- code checks

struct CasoControllo {
    // One text and what the check must answer. restaAperto is true where the text has the wrong
    // length or is blank, so the user can go on typing in it; a verdict, good or bad, closes the
    // dialog.
    const char *testo;
    const char *kind;      // kind of the message box
    QString messaggio;
    bool restaAperto;
};

// Runs a check dialog on a pre-filled text, as a caller opens it.
template <class D>
void Verifica(ScriptedUi &ui, QLineEdit *D::*campo, const CasoControllo &c)
{
    // A new dialog serves each call, and the boxes of the call before are cleared, so the single
    // box counted belongs to this text. A failed ASSERT leaves this function alone: the caller's
    // loop goes on with the next case, and the text in the message tells which one failed.
    ui.clear();
    D d;
    // The text goes in through setText(), past the key filters of the field, as a caller's
    // pre-fill does; that is how letters and signs can reach a check that typing would keep out.
    d.Show();
    (d.*campo)->setText(QString::fromUtf8(c.testo));
    d.btnControllaClick();
    ASSERT_EQ(ui.shown.size(), 1u) << c.testo;
    EXPECT_EQ(ui.shown[0].kind, QLatin1String(c.kind)) << c.testo;
    EXPECT_EQ(ui.shown[0].text, c.messaggio) << c.testo;
    EXPECT_EQ(ui.shown[0].buttons, unsigned(mbOK | mbCancel)) << c.testo;
    EXPECT_EQ(d.isVisible(), c.restaAperto) << c.testo;
}

// The checks open through the hook start-up set.
class ControlliTest : public TestEnv {};

TEST_F(ControlliTest, FiscalCodes)
{
    const QString valido = QStringLiteral("Il codice fiscale digitato è VALIDO.");
    const QString errato = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
    const QString lunghezza =
        QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
    // The first row can be done by hand: a 0 counts 1 in an odd place and 0 in an even one, so
    // fifteen zeros sum to 8, and with A as 0 that is I. In the row with the colon seven zeros in
    // odd places give 7, which is H. The rows of wrong length keep the dialog open.
    const CasoControllo casi[] = {
        {"000000000000000I", "information", valido, false},
        {"0000000000000000", "warning", errato, false},
        {"RSSMRA85T10A562S", "information", valido, false},
        {"rssmra85t10a562s", "information", valido, false},   // checked upper-cased
        {"BNCGVN80A01F205M", "information", valido, false},
        {"BNCGVN80A01F205N", "warning", errato, false},
        {"00000000000000:H", "information", valido, false},   // signs between 9 and A count 0
        // characters outside "0".."Z" never reach the tables: the code is wrong
        {"RSSMRA85T10A56 S", "warning", errato, false},
        {"RSSMRÀ85T10A562S", "warning", errato, false},
        {"RSSMRA85T10A562[", "warning", errato, false},
        {"RSS~RA85T10A562S", "warning", errato, false},
        {"RSSMRA85T10A562", "warning", lunghezza, true},
        {"", "warning", lunghezza, true},
        {"RSSMRA85T10A562SX", "warning", lunghezza, true},    // a longer pre-fill is shown whole
    };
    for (const auto &c : casi)
        Verifica(ui(), &TfrmCodFisc::txtCodFisc, c);
    // The dialog turns the text to capitals before the check; ControlloCodFisc() itself does not,
    // so a caller has to do it. The sixteen euro signs lie far outside the tables and must give
    // false without a read past their ends.
    EXPECT_FALSE(ControlloCodFisc(QStringLiteral("rssmra85t10a562s")));
    EXPECT_FALSE(ControlloCodFisc(QString(16, QChar(0x20AC))));
}

TEST_F(ControlliTest, VatNumbers)
{
    // With an empty office name the sentence ends in "Comune di .": a valid number is still
    // reported valid when no office is known for it.
    const auto valido = [](const char *ufficio) {
        return QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.") + CRLF2
               + QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") + QString::fromUtf8(ufficio)
               + u'.';
    };
    const QString errato = QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!") + CRLF2
                           + QStringLiteral("Non è quindi possibile fornire informazioni relative all'Ufficio IVA "
                                            "che lo ha rilasciato.");
    const QString lunghezza =
        QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
    // Digits 8 to 10 name the office and the last is the check digit. For 00000000018 the office
    // is 001, Torino; the 1 stands in an even place and counts double, and 2 + 8 makes a multiple
    // of ten. In 12345678903 the office 890 has no name, but the sum still holds, so the number is
    // valid.
    const CasoControllo casi[] = {
        {"00000000018", "information", valido("Torino"), false},
        {"00000000000", "information", valido(""), false},
        {"00000001206", "information", valido("Bologna 2"), false},
        {"00000001214", "information", valido("Napoli 2"), false},
        {"00000001016", "information", valido("Bologna 2"), false},
        {"00000000992", "information", valido("Chiavari (Genova 2)"), false},
        {"00000001032", "information", valido(""), false},
        {"12345678903", "information", valido(""), false},      // office 890: none
        {"12345670405", "information", valido("Forlì"), false},
        {"12345670406", "warning", errato, false},
        {"12345678904", "warning", errato, false},
        {"0000000001A", "warning", errato, false},             // a letter from the caller's pre-fill
        {"12345", "warning", lunghezza, true},
        {"123456789012", "warning", lunghezza, true},
    };
    for (const auto &c : casi)
        Verifica(ui(), &TfrmPartitaIva::txtPartitaIva, c);
}

TEST_F(ControlliTest, PaymentCards)
{
    const auto valido = [](const char *numero, const char *tipo) {
        return QStringLiteral("Il numero di carta di credito ") + QString::fromUtf8(numero)
               + QStringLiteral(" risulta valido.") + CRLF2
               + (tipo ? QStringLiteral("La carta di credito è del tipo ") + QString::fromUtf8(tipo) + u'.'
                       : QStringLiteral("Non è possibile determinare il tipo di carta di credito."));
    };
    const QString errato = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!") + CRLF2
                           + QStringLiteral("Non è quindi possibile fornire informazioni relative al tipo di "
                                            "carta di credito.");
    // The digit sum, with alternate digits doubled, must be a multiple of ten: 4000000000000002
    // gives 4 x 2 + 2 = 10, and with a final 1 it fails. That is not enough, though:
    // 7000000000000005 sums to 5 + 5 = 10 and 1000000000000008 to 2 + 8 = 10, and both are refused
    // for their first digit, while the one beginning with 2 passes without a type.
    const CasoControllo casi[] = {
        {"4000000000000002", "information", valido("4000000000000002", "Visa"), false},
        {"4000000000000001", "warning", errato, false},
        {"3400000000000000", "information", valido("3400000000000000", "American Express"), false},
        {"3700000000000007", "information", valido("3700000000000007", "American Express"), false},
        {"3600000000000008", "information", valido("3600000000000008", "Diner's Club / Carte Blanche"), false},
        {"3000000000000004", "information", valido("3000000000000004", "Diner's Club / Carte Blanche"), false},
        {"3500000000000009", "information", valido("3500000000000009", "JCB"), false},
        {"5000000000000009", "information", valido("5000000000000009", "MasterCard"), false},
        {"6000000000000007", "information", valido("6000000000000007", "Discover"), false},
        // valid numbers of no named type get a stated result
        {"3200000000000002", "information", valido("3200000000000002", nullptr), false},
        {"2000000000000006", "information", valido("2000000000000006", nullptr), false},
        {"7000000000000005", "warning", errato, false},
        {"1000000000000008", "warning", errato, false},
        // judged on the first 20 digits; the message quotes the whole text
        {"4000000000000000000200000", "information", valido("4000000000000000000200000", "Visa"), false},
        {"4000000000000000000300000", "warning", errato, false},
        // blanks and hyphens from the caller are skipped; the prefix is read as it stands
        {"4000 0000 0000 0002", "information", valido("4000 0000 0000 0002", "Visa"), false},
        {"3400-0000-0000-0000", "information", valido("3400-0000-0000-0000", "American Express"), false},
        {"abc", "warning", errato, false},
        {"   ", "warning",
         QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di "
                        "controllo."),
         true},
    };
    for (const auto &c : casi)
        Verifica(ui(), &TfrmCarta::txtNumero, c);
    // The result is a number, not a yes or no: -1 for a wrong or empty text, here 2 for a valid
    // one of no named type.
    EXPECT_EQ(ControlloCarta(QStringLiteral("2000000000000006")), 2);
    EXPECT_EQ(ControlloCarta(QStringLiteral("2000000000000005")), -1);
    EXPECT_EQ(ControlloCarta(QString()), -1);
}

TEST_F(ControlliTest, Ibans)
{
    const QString valido = QStringLiteral("L'IBAN digitato è VALIDO.");
    const QString errato = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");
    const QString lunghezza = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
    // Blanks around the text are removed before the length is counted, those inside are not: the
    // row with one inner blank has 27 characters and is judged wrong, the one written in groups of
    // four is too long and leaves the dialog open.
    const CasoControllo casi[] = {
        {"IT83A0000000000000000000000", "information", valido, false},
        {"IT60X0542811101000000123456", "information", valido, false},
        {"  IT60X0542811101000000123456 ", "information", valido, false},
        {"it60x0542811101000000123456", "information", valido, false}, // upper-cased by the check
        {"IT60X0542811101000000123457", "warning", errato, false},
        {"IT60X0542811101000000-23456", "warning", errato, false},     // a sign that is no letter or digit
        {"IT60X05428111010000 0123456", "warning", errato, false},     // tested without the blank
        {"IT83A000000000000000000000", "warning", lunghezza, true},
        {"IT60 X054 2811 1010 0000 0123 456", "warning", lunghezza, true},
    };
    for (const auto &c : casi)
        Verifica(ui(), &TfrmIban::txtIban, c);
    // A letter counts as its place in the alphabet plus 9, so A gives 10 and Z 35; the hyphen and
    // the digit are left as they are.
    EXPECT_EQ(LettereInNumeri(QStringLiteral("AZ-9")), QStringLiteral("1035-9"));
    // A valid IBAN leaves the remainder 1. The word IBAN in front does not disturb it, but with a
    // blank after that word the result is 0, so a caller must take the blanks out first.
    EXPECT_EQ(Modulo97(QStringLiteral("IBAN IT60X0542811101000000123456")), 0); // the blank is left
    EXPECT_EQ(Modulo97(QStringLiteral("IBANIT60X0542811101000000123456")), 1);
}

TEST_F(ControlliTest, TypingRulesOfTheEdits)
{
    TfrmIban iban;
    TfrmCarta carta;
    TfrmPartitaIva piva;
    TfrmCodFisc cf;
    // Here the text is typed key by key, so the filters of the fields do apply: letters, hyphens
    // and blanks fall out of the card number, which stops at 30 digits (4 + 26), the VAT number
    // stops at 11 and the fiscal code at 16, in capitals. A key that is not taken is dropped
    // without a message.
    const struct { TForm *dialogo; QLineEdit *campo; QString digitato, mostrato; } casi[] = {
        {&iban, iban.txtIban, QStringLiteral(" it83a"), QStringLiteral("IT83A")},
        {&carta, carta.txtNumero, QStringLiteral("4a0-0 0") + QString(40, u'1'), QStringLiteral("4000") + QString(26, u'1')},
        {&piva, piva.txtPartitaIva, QStringLiteral("12a34567890123"), QStringLiteral("12345678901")},
        {&cf, cf.txtCodFisc, QStringLiteral("rssmra85t10a562sXYZ"), QStringLiteral("RSSMRA85T10A562S")},
    };
    for (const auto &c : casi) {
        c.dialogo->Show();
        QTest::keyClicks(c.campo, c.digitato);
        EXPECT_EQ(c.campo->text(), c.mostrato);
    }
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(ControlliTest, FiscalCodeButtonSendsDigitsToTheVatCheck)
{
    // What the field holds, trimmed, chooses the dialog: a text of digits alone goes to the VAT
    // check, even five of them, which that check will refuse for their length; an empty one goes
    // to the fiscal code check.
    struct { const char *campo; const char *dialogo; const char *testo; } casi[] = {
        {" 12345678903 ", " Controllo partita IVA", "12345678903"},
        {"12345", " Controllo partita IVA", "12345"},
        {"", " Controllo codice fiscale", ""},
        {" rssmra85t10a562s", " Controllo codice fiscale", "rssmra85t10a562s"},
    };
    QWidget owner;
    for (const auto &c : casi) {
        ui().clear();
        QString prefill;
        ui().modalScripts.push_back([&](TForm *f) {
            auto *e = f->findChild<QLineEdit *>(QStringLiteral("txtPartitaIva"));
            if (!e)
                e = f->findChild<QLineEdit *>(QStringLiteral("txtCodFisc"));
            ASSERT_TRUE(e);
            prefill = e->text();
        });
        ApriControlloCodice(&owner, QString::fromUtf8(c.campo));
        EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{QString::fromUtf8(c.dialogo)}) << c.campo;
        EXPECT_EQ(prefill, QString::fromUtf8(c.testo)) << c.campo;
    }
}

// ---------------------------------------------------------------- attachments

class AllegatiTest : public FormsEnv {
protected:
    // The forms with an attachments command.
    std::vector<FormProva> Forms() const override
    {
        return {Form<&frmMagazzino>(), Form<&frmContrattiNSC>(), Form<&frmContrattiNCC>(), Form<&frmMulte>(),
                Form<&frmFattureXML>()};
    }
    void SetUp() override
    {
        // The folder stands beside the attachment folder inside the test's own directory, so a
        // chosen document has to be copied to end up among the attachments.
        FormsEnv::SetUp();
        QDir(m_dir->path()).mkpath(QStringLiteral("origine"));
    }
    // A document outside the program folder.
    QString documento(const QString &name, const QByteArray &bytes)
    {
        const QString p = path(QStringLiteral("origine/") + name);
        WriteBytes(p, bytes);
        return p;
    }
    QString copia(const QString &name) { return path(QStringLiteral("Documenti_Allegati/") + name); }
};

TEST_F(AllegatiTest, ChosenDocumentIsCopiedAndNamed)
{
    TfrmAllegaCartella d;
    d.Show();
    // An answer in this queue is the file the next open dialog returns; with the queue empty the
    // dialog counts as cancelled, which the second press below uses.
    ui().fileAnswers.push_back(documento(QStringLiteral("patente.pdf"), "PDF-1"));
    d.btnSfoglia02Click();
    EXPECT_EQ(ui().texts(QStringLiteral("open")), QStringList{QStringLiteral("Selezionare il file da allegare:")});
    EXPECT_EQ(ReadBytes(copia(QStringLiteral("patente.pdf"))), QByteArray("PDF-1"));
    EXPECT_EQ(d.txtFile02->text(), QStringLiteral("patente.pdf"));
    EXPECT_TRUE(d.btnApri02->isEnabled());
    EXPECT_FALSE(d.btnApri01->isEnabled());
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList());

    // cancelling the file dialog leaves slot and folder alone
    d.btnSfoglia02Click();
    EXPECT_EQ(d.txtFile02->text(), QStringLiteral("patente.pdf"));
    EXPECT_EQ(QDir(path(QStringLiteral("Documenti_Allegati"))).entryList(QDir::Files),
              QStringList{QStringLiteral("patente.pdf")});

    // clearing keeps the description and the copy
    d.txtDesc02->setText(QStringLiteral("Patente"));
    // Clearing touches the slot alone. The file stays in the shared folder, where another slot may
    // name it too, as happens in the next test with two slots of one dialog.
    d.imgCancella02Click();
    EXPECT_EQ(d.txtFile02->text(), QString());
    EXPECT_FALSE(d.btnApri02->isEnabled());
    EXPECT_EQ(d.txtDesc02->text(), QStringLiteral("Patente"));
    EXPECT_TRUE(QFile::exists(copia(QStringLiteral("patente.pdf"))));
}

TEST_F(AllegatiTest, SameNameAsksBeforeReplacing)
{
    QDir().mkpath(path(QStringLiteral("Documenti_Allegati")));
    WriteBytes(copia(QStringLiteral("foto.jpg")), "VECCHIA");
    const QString conferma = QStringLiteral("Attenzione: nella cartella dei documenti allegati è presente un file "
                                            "con lo stesso nome.")
                             + CRLF2 + QStringLiteral("Si vuole sovrascrivere il file esistente?");
    TfrmAllegaCartella d;
    d.Show();
    ui().fileAnswers.push_back(documento(QStringLiteral("foto.jpg"), "NUOVA"));
    // With No the older copy stays and the slot takes the name all the same, so it then points to
    // the file that was already there. With Yes, further down, the bytes are replaced, which also
    // changes what slot 1 refers to, as both slots name one file.
    ui().messageAnswers.push_back(mrNo);
    d.btnSfoglia01Click();
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")), QStringList{conferma});
    EXPECT_EQ(ui().shown.back().buttons, unsigned(mbYes | mbNo));
    EXPECT_EQ(ReadBytes(copia(QStringLiteral("foto.jpg"))), QByteArray("VECCHIA"));
    EXPECT_EQ(d.txtFile01->text(), QStringLiteral("foto.jpg")); // the slot names the older copy

    ui().clear();
    ui().fileAnswers.push_back(path(QStringLiteral("origine/foto.jpg")));
    ui().messageAnswers.push_back(mrYes);
    d.btnSfoglia03Click();
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")), QStringList{conferma});
    EXPECT_EQ(ReadBytes(copia(QStringLiteral("foto.jpg"))), QByteArray("NUOVA"));
    EXPECT_EQ(d.txtFile03->text(), QStringLiteral("foto.jpg"));
}

TEST_F(AllegatiTest, FailedCopyIsReportedAndTheSlotKeepsItsName)
{
    QDir().mkpath(path(QStringLiteral("Documenti_Allegati")));
    WriteBytes(copia(QStringLiteral("grande.bin")), "COPIA PRECEDENTE");
    const QString grande = documento(QStringLiteral("grande.bin"), QByteArray(64 * 1024, 'x'));
    TfrmAllegaCartella d;
    d.Show();
    d.txtFile01->setText(QStringLiteral("vecchio.pdf"));
    ui().fileAnswers.push_back(grande);
    ui().messageAnswers.push_back(mrYes);
    // The cap of 4096 bytes makes the copy of 64 KB fail halfway, after the user agreed to
    // overwrite. The old copy must come through whole, which rules out writing over it in place.
    // The cap is lifted before anything else is written.
    LimitFileSize(4096);
    d.btnSfoglia01Click();
    LimitFileSize(0);
    const QStringList errori = ui().texts(QStringLiteral("error"));
    ASSERT_EQ(errori.size(), 1);
    EXPECT_TRUE(errori[0].startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_TRUE(errori[0].contains(QStringLiteral("grande.bin")));
    EXPECT_EQ(d.txtFile01->text(), QStringLiteral("vecchio.pdf"));
    EXPECT_EQ(ReadBytes(copia(QStringLiteral("grande.bin"))), QByteArray("COPIA PRECEDENTE"));
    EXPECT_EQ(QDir(path(QStringLiteral("Documenti_Allegati"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("grande.bin")}); // no temporary file left

    // a missing source, and a folder that cannot be made, are refused alike
    ui().clear();
    ui().fileAnswers.push_back(path(QStringLiteral("origine/sparito.pdf")));
    d.btnSfoglia02Click();
    EXPECT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(d.txtFile02->text(), QString());

    QDir(path(QStringLiteral("Documenti_Allegati"))).removeRecursively();
    // A plain file with the folder's name keeps the folder from being made, so there is nowhere to
    // copy to; the slot stays empty, as it does for the missing source.
    WriteBytes(path(QStringLiteral("Documenti_Allegati")), "un file, non una cartella");
    ui().clear();
    ui().fileAnswers.push_back(documento(QStringLiteral("a.pdf"), "A"));
    d.btnSfoglia03Click();
    EXPECT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(d.txtFile03->text(), QString());
}

TEST_F(AllegatiTest, OpenReachesOnlyTheAttachmentFolder)
{
    // The text of the slot is cut down to the last part of the path, after either kind of slash
    // and without outer blanks: "../../etc/passwd" opens "passwd" in the attachment folder. When
    // that last part is "..", it would name the folder above, so nothing is opened and a warning
    // is shown.
    struct { const char *nome; const char *aperto; } casi[] = {
        {"patente.pdf", "patente.pdf"},
        {"  patente.pdf ", "patente.pdf"},
        {"../../etc/passwd", "passwd"},
        {"..\\..\\Windows\\win.ini", "win.ini"},
        {"/tmp/altro.doc", "altro.doc"},
        {"sotto/..", nullptr},
        {"..", nullptr},
    };
    TfrmAllegaCartella d;
    d.Show();
    for (const auto &c : casi) {
        ui().clear();
        d.txtFile01->setText(QString::fromUtf8(c.nome));
        ASSERT_TRUE(d.btnApri01->isEnabled());
        d.btnApri01Click();
        if (c.aperto) {
            // The path is passed in double quotes so that blanks in it do not split the command.
            EXPECT_EQ(ui().texts(QStringLiteral("shell")),
                      QStringList{u'"' + AppDir() + QStringLiteral("Documenti_Allegati/") + QString::fromUtf8(c.aperto)
                                  + u'"'})
                << c.nome;
            EXPECT_TRUE(ui().texts(QStringLiteral("warning")).isEmpty());
        } else {
            EXPECT_TRUE(ui().texts(QStringLiteral("shell")).isEmpty()) << c.nome;
            EXPECT_EQ(ui().texts(QStringLiteral("warning")),
                      QStringList{QStringLiteral("Attenzione: il nome del file allegato non è valido.")});
        }
    }
}

TEST_F(AllegatiTest, RealCallersPreFillAndGetTheValuesBack)
{
    struct Caller { TForm *form; void (*click)(); const char *tag; };
    const Caller callers[] = {
        {frmContrattiNSC, [] { frmContrattiNSC->cmdFileClick(); }, "contrattinsc"},
        {frmContrattiNCC, [] { frmContrattiNCC->cmdFileClick(); }, "contrattincc"},
        {frmMagazzino, [] { frmMagazzino->cmdFileClick(); }, "magazzino"},
        {frmMulte, [] { frmMulte->cmdFileClick(); }, "multe"},
        {frmFattureXML, [] { frmFattureXML->cmdFileClick(); }, "fattureXML"},
    };
    for (const auto &c : callers) {
        ui().clear();
        const QString names[] = {QStringLiteral("lblFile01"), QStringLiteral("lblDesc01"), QStringLiteral("lblFile02"),
                                 QStringLiteral("lblDesc02"), QStringLiteral("lblFile03"), QStringLiteral("lblDesc03")};
        // Each label gets its own name with a blank on either side. A value that came back in the
        // wrong slot would show by its name, and the missing blanks show that the texts are
        // trimmed on the way in.
        for (const auto &n : names)
            SetControlText(Control(c.form, n), QStringLiteral(" ") + n + QStringLiteral(" "));
        SetControlText(Control(c.form, QStringLiteral("lblFile03")), QString());
        QStringList seen;
        ui().modalScripts.push_back([&](TForm *f) {
            auto *d = static_cast<TfrmAllegaCartella *>(f);
            seen = {d->lblMemory->text(), d->txtFile01->text(), d->txtDesc01->text(), d->txtFile03->text()};
            EXPECT_TRUE(d->btnApri01->isEnabled());
            EXPECT_FALSE(d->btnApri03->isEnabled());
            // Three kinds of change at once: a new description, a slot cleared and a slot filled.
            // The values come back trimmed, and the second description survives the clearing of
            // its file.
            d->txtDesc01->setText(QStringLiteral("  Nuova descrizione "));
            d->imgCancella02Click();
            d->txtFile03->setText(QStringLiteral(" terzo.pdf "));
            d->btnApplicaClick();
            EXPECT_FALSE(d->isVisible());
        });
        c.click();
        EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{QStringLiteral(" Allega file")}) << c.tag;
        EXPECT_EQ(seen, QStringList({QString::fromUtf8(c.tag), QStringLiteral("lblFile01"),
                                     QStringLiteral("lblDesc01"), QString()}))
            << c.tag;
        const QStringList got = {ControlText(Control(c.form, QStringLiteral("lblFile01"))),
                                 ControlText(Control(c.form, QStringLiteral("lblDesc01"))),
                                 ControlText(Control(c.form, QStringLiteral("lblFile02"))),
                                 ControlText(Control(c.form, QStringLiteral("lblDesc02"))),
                                 ControlText(Control(c.form, QStringLiteral("lblFile03")))};
        EXPECT_EQ(got, QStringList({QStringLiteral("lblFile01"), QStringLiteral("Nuova descrizione"), QString(),
                                    QStringLiteral("lblDesc02"), QStringLiteral("terzo.pdf")}))
            << c.tag;
    }
}

TEST_F(AllegatiTest, AKnownTagTakesTheAttachmentsBackAndNoOtherTagDoes)
{
    const AllegatiScheda attuali{{QStringLiteral("a.pdf"), QString(), QStringLiteral("c.pdf")},
                                 {QStringLiteral("Uno"), QStringLiteral("Due"), QString()}};
    for (const char *tag : {"clienti", "flotta", "magazzino", "tariffario", "contrattinsc", "contrattincc", "multe",
                            "fattureXML"}) {
        std::optional<AllegatiScheda> scelta;
        ui().modalScripts.push_back([&](TForm *f) {
            auto *d = static_cast<TfrmAllegaCartella *>(f);
            EXPECT_EQ(QStringList({d->txtFile01->text(), d->txtFile03->text(), d->txtDesc02->text()}),
                      QStringList({QStringLiteral("a.pdf"), QStringLiteral("c.pdf"), QStringLiteral("Due")}));
            d->lblMemory->setText(d->lblMemory->text() + QStringLiteral(" ")); // the tag is trimmed
            d->txtFile02->setText(QStringLiteral(" doc-") + QString::fromUtf8(tag));
            d->btnApplicaClick();
            EXPECT_FALSE(d->isVisible()) << tag;
        });
        scelta = ApriAllegatiCartella(nullptr, QString::fromUtf8(tag), attuali);
        // The result is the values given with the file of slot 2 alone changed: the names and
        // descriptions not touched come back as they went in.
        AllegatiScheda attesa = attuali;
        attesa.file[1] = QStringLiteral("doc-") + QString::fromUtf8(tag);
        EXPECT_EQ(scelta, std::optional(attesa)) << tag;
    }
    // Letter case counts, so "fatturexml" is not "fattureXML". With such a tag the apply command
    // leaves the dialog open, and cancelling is the way out; the caller gets std::nullopt and can
    // keep the values it had.
    for (const char *tag : {"fatturexml", "Multe", "", "clienti_"}) {
        ui().modalScripts.push_back([&](TForm *f) {
            auto *d = static_cast<TfrmAllegaCartella *>(f);
            d->txtFile01->setText(QStringLiteral("x.pdf"));
            d->btnApplicaClick();
            EXPECT_TRUE(d->isVisible()) << tag;
            d->btnAnnullaClick();
            EXPECT_FALSE(d->isVisible());
        });
        EXPECT_EQ(ApriAllegatiCartella(nullptr, QString::fromUtf8(tag), attuali), std::nullopt) << tag;
    }
    // the dialogs and no message
    EXPECT_EQ(ui().texts(), ui().texts(QStringLiteral("modal")));
    // The boxes are not cleared between cases: eight known tags and four unknown give twelve
    // dialogs, and the line above shows that no message came among them.
    EXPECT_EQ(ui().texts().size(), 12);
}

// ---------------------------------------------------------------- numbering

class NumerazioneTest : public FormsEnv {
protected:
    // The forms with a numbering command.
    std::vector<FormProva> Forms() const override
    {
        return {Form<&frmContrattiNSC>(), Form<&frmContrattiNCC>(), Form<&frmPreventivi>(), Form<&frmDDT>()};
    }
    QString stored(const QString &section)
    {
        return IniFile(path(QStringLiteral("Trivanta.ini"))).ReadString(section, QStringLiteral("Inizio"), QStringLiteral("<none>"));
    }
};

TEST_F(NumerazioneTest, EachCallerWritesItsOwnSection)
{
    // Three things tie a caller to its numbering: the caption, the section of the settings file
    // and the tag. The two contract forms share a caption, so the section is what shows that they
    // count apart.
    struct { void (*click)(); const char *caption; const char *section; const char *tag; } casi[] = {
        {[] { frmPreventivi->cmdNumerazioneClick(); }, " Impostazione inizio numerazione preventivi",
         "Numerazione Preventivi", "preventivi"},
        {[] { frmDDT->cmdNumerazioneClick(); }, " Impostazione inizio numerazione Documenti di Trasporto",
         "Numerazione Documenti di Trasporto", "ddt"},
        {[] { frmContrattiNSC->cmdNumerazioneClick(); }, " Impostazione inizio numerazione contratti",
         "Numerazione Contratti NSC", "contrattinsc"},
        {[] { frmContrattiNCC->cmdNumerazioneClick(); }, " Impostazione inizio numerazione contratti",
         "Numerazione Contratti NCC", "contrattincc"},
    };
    // A different number for each caller, 10 to 13, so that a write to the wrong section is
    // noticed; the reads after the loop find the first one still at 10.
    int n = 10;
    for (const auto &c : casi) {
        ui().clear();
        const QString section = QString::fromUtf8(c.section);
        EXPECT_EQ(InizioNumerazione(QString::fromUtf8(c.tag)), QStringLiteral("1")) << c.tag;
        QString first;
        ui().modalScripts.push_back([&](TForm *f) {
            auto *d = static_cast<TfrmNumerazione *>(f);
            first = d->txtInizio->text();
            // Set as "0010" and stored as "10": the leading zeros go.
            d->txtInizio->setText(QStringLiteral("00%1").arg(n));
            d->btnApplicaClick();
        });
        c.click();
        EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{QString::fromUtf8(c.caption)});
        EXPECT_EQ(first, QStringLiteral("1"));
        EXPECT_EQ(stored(section), QString::number(n)) << c.tag;
        EXPECT_EQ(InizioNumerazione(QString::fromUtf8(c.tag)), QString::number(n));

        // read back on the next opening
        ui().modalScripts.push_back([&](TForm *f) { first = static_cast<TfrmNumerazione *>(f)->txtInizio->text(); });
        c.click();
        EXPECT_EQ(first, QString::number(n));
        ++n;
    }
    EXPECT_EQ(stored(QStringLiteral("Numerazione Preventivi")), QStringLiteral("10"));
    EXPECT_EQ(stored(QStringLiteral("Numerazione Contratti NCC")), QStringLiteral("13"));
}

TEST_F(NumerazioneTest, FieldRulesAndUnknownTags)
{
    IniFile ini(path(QStringLiteral("Trivanta.ini")));
    ini.WriteString(QStringLiteral("Numerazione Documenti di Trasporto"), QStringLiteral("Inizio"), QStringLiteral("1234567"));
    TfrmNumerazione lungo;
    // Show() fills the field from the section that the tag names, so the tag has to be set first.
    lungo.lblMemory->setText(QStringLiteral("ddt"));
    lungo.Show();
    EXPECT_EQ(lungo.txtInizio->text(), QStringLiteral("1234567")); // typing is limited, not the stored value
    lungo.btnApplicaClick();
    EXPECT_EQ(stored(QStringLiteral("Numerazione Documenti di Trasporto")), QStringLiteral("1234567"));

    ini.WriteString(QStringLiteral("Numerazione Preventivi"), QStringLiteral("Inizio"), QStringLiteral("abcdefgh"));
    TfrmNumerazione d;
    d.lblMemory->setText(QStringLiteral("preventivi"));
    d.Show();
    EXPECT_EQ(d.txtInizio->text(), QStringLiteral("abcdefgh")); // shown as stored
    // The exit handler is what puts the text in order: a text that is no number, or an empty one,
    // becomes 1, and 007 becomes 7. Until then the stored text is shown untouched.
    d.txtInizioExit();
    EXPECT_EQ(d.txtInizio->text(), QStringLiteral("1"));
    for (const auto &[typed, shown] : {std::pair{"007", "7"}, std::pair{"", "1"}}) {
        d.txtInizio->setText(QString::fromUtf8(typed));
        d.txtInizioExit();
        EXPECT_EQ(d.txtInizio->text(), QString::fromUtf8(shown));
    }
    d.txtInizio->clear();
    // Eight keys, of which the letter and the comma are dropped and the 6 finds the five places
    // full.
    QTest::keyClicks(d.txtInizio, QStringLiteral("1a,23456"));
    EXPECT_EQ(d.txtInizio->text(), QStringLiteral("12345"));
    d.txtInizio->setText(QStringLiteral("0042"));
    d.btnAnnullaClick();
    EXPECT_EQ(stored(QStringLiteral("Numerazione Preventivi")), QStringLiteral("abcdefgh"));

    // a tag in no row (exact letter case) reads and writes nothing
    const QByteArray before = ReadBytes(path(QStringLiteral("Trivanta.ini")));
    // An unknown tag is handled otherwise than in the attachments dialog: here applying closes the
    // window and leaves the settings file the same to the byte.
    for (const char *tag : {"Preventivi", "fatture", ""}) {
        TfrmNumerazione u;
        u.lblMemory->setText(QString::fromUtf8(tag));
        u.Show();
        EXPECT_EQ(u.txtInizio->text(), QStringLiteral("1"));
        u.txtInizio->setText(QStringLiteral("99"));
        u.btnApplicaClick();
        EXPECT_FALSE(u.isVisible());
    }
    EXPECT_EQ(ReadBytes(path(QStringLiteral("Trivanta.ini"))), before);
}

TEST_F(NumerazioneTest, FailedWriteIsReportedAndTheDialogStays)
{
    IniFile(path(QStringLiteral("Trivanta.ini"))).WriteString(QStringLiteral("Numerazione Contratti NSC"), QStringLiteral("Inizio"), QStringLiteral("5"));
    const QByteArray before = ReadBytes(path(QStringLiteral("Trivanta.ini")));
    TfrmNumerazione d;
    d.lblMemory->setText(QStringLiteral("contrattinsc"));
    d.Show();
    d.txtInizio->setText(QStringLiteral("20"));
    // Eight bytes are too few for the settings file, so the write fails. The old contents stay,
    // and so does the dialog with what was typed: once the cap is lifted a second press stores 20
    // without typing it again.
    LimitFileSize(8);
    d.btnApplicaClick();
    LimitFileSize(0);
    EXPECT_EQ(ui().texts(QStringLiteral("error")), ErroreDiScrittura("Trivanta.ini"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(ReadBytes(path(QStringLiteral("Trivanta.ini"))), before);
    d.btnApplicaClick();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(stored(QStringLiteral("Numerazione Contratti NSC")), QStringLiteral("20"));
}

// ---------------------------------------------------------------- logo

class LogoTest : public FormsEnv {
protected:
    // The forms with a logo command.
    std::vector<FormProva> Forms() const override
    {
        return {Form<&frmContrattiNSC>(), Form<&frmContrattiNCC>(), Form<&frmPreventivi>(), Form<&frmDDT>(),
                Form<&frmFattureXML>()};
    }
    QString logo() { return path(QStringLiteral("Logo.bmp")); }
    QImage salvato()
    {
        // A bitmap file begins with the bytes BM. This check and the format named to fromData()
        // make sure that the picture was converted and not just copied under the new name.
        const QByteArray b = ReadBytes(logo());
        EXPECT_TRUE(b.startsWith("BM"));
        return QImage::fromData(b, "BMP");
    }
};

TEST_F(LogoTest, PicturesChosenAreStoredAsBitmap)
{
    // nothing stored: the built-in picture is shown and can be stored
    TfrmLogo d;
    d.Show();
    // 297 x 184 is the size of the built-in picture, by which the tests tell it from a chosen one.
    // LogoDitta() stays null while nothing is stored, though the dialog shows a picture.
    EXPECT_EQ(d.Immagine().size(), QSize(297, 184));
    EXPECT_TRUE(LogoDitta().isNull());
    d.btnApplicaClick();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(salvato().size(), QSize(297, 184));

    // a JPEG becomes "Logo.bmp"
    QImage rosso(40, 30, QImage::Format_RGB32);
    rosso.fill(Qt::red);
    ASSERT_TRUE(rosso.save(path(QStringLiteral("marchio.jpg")), "JPG"));
    TfrmLogo j;
    j.Show();
    ui().fileAnswers.push_back(path(QStringLiteral("marchio.jpg")));
    j.btnSfogliaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("open")),
              QStringList{QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap.")});
    j.btnApplicaClick();
    const QImage letto = salvato();
    EXPECT_EQ(letto.size(), QSize(40, 30));
    // JPEG loses detail, so the red at the centre is checked for being strong and not for an exact
    // 255.
    EXPECT_GT(qRed(letto.pixel(20, 15)), 200);
    EXPECT_EQ(LogoDitta().size(), QSize(40, 30));

    // shown again on the next opening; the eraser stores a 2 x 2 white picture
    TfrmLogo e;
    e.Show();
    EXPECT_EQ(e.Immagine().size(), QSize(40, 30));
    // Erasing stores a tiny white picture and does not delete the file; without a file the
    // built-in picture would come back on the next opening.
    e.btnCancLogoClick();
    e.btnApplicaClick();
    const QImage bianco = salvato();
    EXPECT_EQ(bianco.size(), QSize(2, 2));
    EXPECT_EQ(bianco.pixel(1, 1), qRgb(255, 255, 255));
}

TEST_F(LogoTest, UnreadablePicturesCancelAndEuro)
{
    WriteBytes(logo(), "non è una bitmap");
    TfrmLogo d;
    d.Show();
    EXPECT_EQ(d.Immagine().size(), QSize(297, 184)); // built-in picture
    // The picture is erased first, to 2 x 2, so that the built-in size after the unreadable file
    // shows a change. It is erased again before the cancelled choice for the opposite reason:
    // there the 2 x 2 must stay.
    d.btnCancLogoClick();
    WriteBytes(path(QStringLiteral("rotto.jpg")), "no");
    ui().fileAnswers.push_back(path(QStringLiteral("rotto.jpg")));
    d.btnSfogliaClick();
    EXPECT_EQ(d.Immagine().size(), QSize(297, 184));
    d.btnCancLogoClick();
    d.btnSfogliaClick(); // cancelled: the picture stays
    EXPECT_EQ(d.Immagine().size(), QSize(2, 2));
    d.imgEuroClick();
    EXPECT_EQ(d.Immagine().size(), QSize(297, 184));
    // Cancelling writes nothing: the unreadable file is still there byte for byte, whatever was
    // tried in the dialog.
    d.btnAnnullaClick();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(ReadBytes(logo()), QByteArray("non è una bitmap"));
}

TEST_F(LogoTest, ADamagedLogoIsWarnedShownAsTheBuiltInPictureAndCopiedBeforeItIsReplaced)
{
    QImage blu(40, 30, QImage::Format_RGB32);
    blu.fill(Qt::blue);
    ASSERT_TRUE(blu.save(logo(), "BMP"));
    const QByteArray bitmap = ReadBytes(logo());
    const QString copia = logo() + QStringLiteral(".danneggiato");
    const QString avviso = QStringLiteral("Attenzione: il file ") + logo()
                           + QStringLiteral(" è danneggiato: è mostrato il logo predefinito.\n\r\n\r");
    struct Caso {
        const char *nome;
        QByteArray dati;
    };
    // A bitmap cut in half still has its header and begins like a whole one, so it must be found
    // out by its missing rows; the second case does not even begin like a picture.
    const Caso casi[] = {{"a bitmap cut short", bitmap.left(bitmap.size() / 2)}, {"not a picture", "non è una bitmap"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QFile::remove(copia);
        WriteBytes(logo(), c.dati);
        ui().clear();
        EXPECT_TRUE(LogoDitta().isNull()); // the prints take their built-in picture
        TfrmLogo d;
        d.Show();
        EXPECT_EQ(ui().texts(QStringLiteral("warning")),
                  QStringList{avviso + QStringLiteral("Una copia del file com'era è stata conservata in ") + copia
                              + u'.'});
        EXPECT_EQ(d.Immagine().size(), QSize(297, 184));
        // The damaged bytes are put aside when the dialog opens, before the user decides anything.
        // Applying then replaces the logo and leaves the copy as it was.
        EXPECT_EQ(ReadBytes(copia), c.dati);
        d.btnApplicaClick();
        EXPECT_EQ(salvato().size(), QSize(297, 184));
        EXPECT_EQ(ReadBytes(copia), c.dati);
    }

    // Without a copy the damaged file is never replaced.
    const QByteArray tagliato = bitmap.left(2000);
    QFile::remove(copia);
    WriteBytes(logo(), tagliato);
    ui().clear();
    TfrmLogo d;
    // The cap of 1000 bytes is below the 2000 of the damaged file, so the copy made on opening
    // fails. It is lifted before applying, so the refusal there comes from the missing copy and
    // not from the cap: the dialog remembers that it may not overwrite.
    LimitFileSize(1000);
    d.Show();
    LimitFileSize(0);
    EXPECT_EQ(ui().texts(QStringLiteral("warning")),
              QStringList{avviso
                          + QStringLiteral("Non è stato possibile conservarne una copia: il file non sarà sovrascritto.")});
    d.btnApplicaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("error")), ErroreDiScrittura("Logo.bmp"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(ReadBytes(logo()), tagliato);

    // A whole logo, or none, gives no warning.
    for (bool presente : {true, false}) {
        QFile::remove(logo());
        if (presente)
            WriteBytes(logo(), bitmap);
        ui().clear();
        TfrmLogo e;
        e.Show();
        EXPECT_TRUE(ui().texts().isEmpty()) << ui().texts().join(u'|').toStdString();
        EXPECT_EQ(e.Immagine().size(), presente ? QSize(40, 30) : QSize(297, 184));
    }
}

TEST_F(LogoTest, FailedSaveIsReportedAndTheOldLogoStays)
{
    QImage vecchio(10, 10, QImage::Format_RGB32);
    vecchio.fill(Qt::blue);
    ASSERT_TRUE(vecchio.save(logo(), "BMP"));
    const QByteArray before = ReadBytes(logo());
    TfrmLogo d;
    d.Show();
    d.imgEuroClick();
    // The built-in picture as a bitmap takes far more than 1024 bytes, so the save fails part of
    // the way. The old logo must be the same to the byte and no temporary file may be left.
    LimitFileSize(1024);
    d.btnApplicaClick();
    LimitFileSize(0);
    EXPECT_EQ(ui().texts(QStringLiteral("error")), ErroreDiScrittura("Logo.bmp"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(ReadBytes(logo()), before);
    EXPECT_EQ(QDir(m_dir->path()).entryList({QStringLiteral("*tmp*")}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(LogoTest, EveryLogoCommandOpensTheDialog)
{
    // The + turns each lambda into a function pointer; without it they would be five different
    // types and the list would not compile.
    for (auto click : {+[] { frmPreventivi->btnLogoClick(); }, +[] { frmDDT->btnLogoClick(); },
                       +[] { frmFattureXML->btnLogoClick(); }, +[] { frmContrattiNSC->btnLogoClick(); },
                       +[] { frmContrattiNCC->btnLogoClick(); }}) {
        ui().clear();
        ui().modalScripts.push_back([](TForm *f) { static_cast<TfrmLogo *>(f)->btnApplicaClick(); });
        click();
        EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{QStringLiteral(" Impostazione logo")});
        EXPECT_TRUE(QFile::exists(logo()));
        QFile::remove(logo());
    }
}

// ---------------------------------------------------------------- date picker

// The forms with a date field that opens the picker.
class CalendarioTest : public FormsEnv {
protected:
    std::vector<FormProva> Forms() const override
    {
        return {Form<&frmContrattiNSC>(), Form<&frmContrattiNCC>(), Form<&frmDDT>(), Form<&frmFattureXML>()};
    }
};

// Picks a date in the picker that the action opens, which opens on the day
// given (today by default); false when none opened.
bool Scegli(ScriptedUi &ui, const std::function<void()> &azione, const QDate &data, QString *tag = nullptr,
            const QDate &giorno = QDate::currentDate())
{
    ui.clear();
    QDate iniziale;
    // The script notes the day the picker opened on, then chooses the date and imports it. It is
    // queued before the action, which returns once the picker has closed.
    ui.modalScripts.push_back([&](TForm *f) {
        auto *d = static_cast<TfrmCalendario *>(f);
        iniziale = d->calAppuntamenti->selectedDate();
        if (tag)
            *tag = d->lblMemory->text();
        d->calAppuntamenti->setSelectedDate(data);
        d->btnImportaDataClick();
        EXPECT_FALSE(d->isVisible());
    });
    azione();
    // A script left unused refers to this call's locals: it never outlives the call.
    ui.modalScripts.clear();
    // No dialog means that the action opened no picker, which one of the tests wants; the checks
    // on the title and on the first day apply when one did open.
    if (ui.texts(QStringLiteral("modal")).isEmpty())
        return false;
    EXPECT_EQ(ui.texts(QStringLiteral("modal")), QStringList{QStringLiteral(" Importazione data")});
    EXPECT_EQ(iniziale, giorno);
    return true;
}

// The date fields that open the picker, with their tags.
struct CampoData { TForm *form; QLineEdit *edit; const char *tag; bool invioApre = false; };
// A function and not a constant, because the form pointers can be used once the fixture has built
// the forms. invioApre marks the two invoice fields, where Enter too opens the picker.
std::vector<CampoData> CampiData()
{
    return {
        {frmContrattiNCC, frmContrattiNCC->txtDataInizio, "ncc_datainizio"},
        {frmContrattiNCC, frmContrattiNCC->txtDataFine, "ncc_datafine"},
        {frmContrattiNSC, frmContrattiNSC->txtDataInizio, "nsc_datainizio"},
        {frmContrattiNSC, frmContrattiNSC->txtDataFine, "nsc_datafine"},
        {frmDDT, frmDDT->txtData, "dataddt"},
        {frmFattureXML, frmFattureXML->txtData, "fatturexml_data", true},
        {frmFattureXML, frmFattureXML->txtDataDDT, "fatturexml_dataddt", true},
    };
}

TEST_F(CalendarioTest, EveryDateFieldOpensThePickerAndGetsTheDate)
{
    const std::vector<CampoData> campi = CampiData();
    // The dates run from 1 to 7 February 2024, one for each of the seven fields, so a date that
    // landed in a neighbour is noticed. The old text is no date, so the picker opens on today, as
    // Scegli() expects when no day is given.
    int giorno = 1;
    for (const auto &c : campi) {
        c.form->Show();
        c.edit->setText(QStringLiteral("testo precedente"));
        const QDate data(2024, 2, giorno++);
        QString tag;
        EXPECT_TRUE(Scegli(ui(), [&] { QTest::keyClick(c.edit, Qt::Key_A); }, data, &tag)) << c.tag;
        EXPECT_EQ(tag, QString::fromUtf8(c.tag));
        EXPECT_EQ(c.edit->text(), DataInTesto(data)) << c.tag;
        EXPECT_EQ(c.edit->text(), QStringLiteral("%1/02/2024").arg(data.day(), 2, 10, QLatin1Char('0')));
        for (const auto &o : campi)
            if (o.edit != c.edit) {
                EXPECT_NE(o.edit->text(), DataInTesto(data)) << c.tag;
            }
        // Backspace and Delete empty the field without a picker
        QTest::keyClick(c.edit, Qt::Key_Backspace);
        EXPECT_EQ(c.edit->text(), QString());
        c.edit->setText(QStringLiteral("x"));
        QTest::keyClick(c.edit, Qt::Key_Delete);
        EXPECT_EQ(c.edit->text(), QString());
        EXPECT_EQ(ui().texts(QStringLiteral("modal")).size(), 1);
        c.form->Hide();
    }
}

// The day the picker shows chosen: none when its table shows no day.
std::optional<QDate> GiornoMostrato(const TfrmCalendario &d)
{
    // QCalendarWidget::selectedDate() keeps giving a date even when its table shows none, so the
    // selection of the inner table is asked first.
    const auto *giorni = d.calAppuntamenti->findChild<QTableView *>();
    if (!giorni || !giorni->selectionModel()->hasSelection())
        return std::nullopt;
    return d.calAppuntamenti->selectedDate();
}

// Whether the picker shows a day in the page it shows, or none, and no
// editor of its own over the days.
void DataPossibile(const TfrmCalendario &d, const std::string &caso)
{
    // A selected day on another month's page would be out of the user's sight. The labels are
    // looked through because QCalendarWidget's own date editor shows its text in one, over the
    // table.
    if (const auto data = GiornoMostrato(d)) {
        EXPECT_EQ(d.calAppuntamenti->monthShown(), data->month()) << caso;
        EXPECT_EQ(d.calAppuntamenti->yearShown(), data->year()) << caso;
    }
    for (const QLabel *l : d.calAppuntamenti->findChildren<QLabel *>())
        EXPECT_FALSE(l->isVisible()) << caso << " " << l->text().toStdString();
}

// Types into the picker where its keys land, as a user does ("<" is
// Backspace, "|" Enter).
void Digita(TfrmCalendario &d, const QString &tasti, const std::string &caso)
{
    // The keys go to the widget with the focus, which must be the day table. After a key that
    // closes the picker the rest is not sent, since the dialog no longer takes keys; otherwise the
    // calendar is checked after each one, as a half-typed date must not leave it on the wrong
    // page.
    QWidget *dove = d.focusWidget();
    ASSERT_EQ(dove, d.calAppuntamenti->findChild<QTableView *>()) << caso;
    for (const QChar c : tasti) {
        if (c == u'<')
            QTest::keyClick(dove, Qt::Key_Backspace);
        else if (c == u'|')
            QTest::keyClick(dove, Qt::Key_Return);
        else
            QTest::keyClick(dove, c.toLatin1());
        if (!d.isVisible())
            return;
        DataPossibile(d, caso + " at " + QString(c).toStdString());
    }
}

TEST_F(CalendarioTest, ADateTypedInAFieldLandsInItWhole)
{
    const std::vector<CampoData> campi = CampiData();
    // What is typed (the first key in the field, the others in the picker it
    // opens, then Enter) and what the field holds after.
    const std::pair<const char *, const char *> digitati[] = {
        {"15/12/2026", "15/12/2026"}, {"5/3/2027", "05/03/2027"}, {"29022028", "29/02/2028"},
        {"3.1.27", "03/01/2027"}, {"28/12/2026 08:00", "28/12/2026"}, {"3/1/2027 1", "03/01/2027"},
        {"15/12/26", "15/12/2026"},
    };
    // The rows show the forms a date may take: with or without slashes, with dots, with one-digit
    // days and months, with a year of two digits read as 20xx. What follows a whole date, such as
    // the hour in "28/12/2026 08:00", leaves it unchanged.
    for (const auto &c : campi) {
        c.form->Show();
        for (const auto &[tasti, atteso] : digitati) {
            const std::string caso = std::string(c.tag) + " " + tasti;
            c.edit->setText(QStringLiteral("testo precedente"));
            ui().clear();
            const QString testo = QString::fromLatin1(tasti);
            // The first character is typed in the field, after this script is queued, and opens
            // the picker, which has to count it as the beginning of the date; the script types the
            // rest from position 1.
            ui().modalScripts.push_back([&](TForm *f) {
                auto &d = *static_cast<TfrmCalendario *>(f);
                EXPECT_EQ(d.lblMemory->text(), QString::fromLatin1(c.tag));
                DataPossibile(d, caso + " at the first key");
                Digita(d, testo.mid(1), caso);
                QTest::keyClick(d.focusWidget(), Qt::Key_Return);
                EXPECT_FALSE(d.isVisible()) << caso;
            });
            QTest::keyClick(c.edit, testo.at(0).toLatin1());
            ui().modalScripts.clear();
            EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{QStringLiteral(" Importazione data")}) << caso;
            EXPECT_EQ(c.edit->text(), QString::fromLatin1(atteso)) << caso;
        }
        // Escape opens nothing and leaves the field as it is.
        ui().clear();
        c.form->Show();
        QTest::keyClick(c.edit, Qt::Key_Escape);
        EXPECT_TRUE(ui().texts(QStringLiteral("modal")).isEmpty()) << c.tag;
        EXPECT_EQ(c.edit->text(), QStringLiteral("15/12/2026")) << c.tag;
        c.form->Hide();
    }
}

// The picker opens on the date its field holds, today only when it holds
// none: Enter there hands that date back, so a key that opens the picker and
// then Enter leave a filled field as it was.
TEST_F(CalendarioTest, ThePickerOpensOnTheFieldsDateAndEnterKeepsIt)
{
    const QDate oggi = QDate::currentDate();
    // A text that is no date, or a date that does not exist such as 31/02/2026, makes the picker
    // open on today, and confirming then writes today into the field. A short one such as 5/3/2027
    // comes back in full, as 05/03/2027.
    const struct {
        const char *testo;  // in the field
        QDate data;         // the day the picker opens on
    } casi[] = {
        {"15/12/2026", QDate(2026, 12, 15)},
        {"29/02/2028", QDate(2028, 2, 29)},
        {"5/3/2027", QDate(2027, 3, 5)},
        {"", oggi},
        {"31/02/2026", oggi},
        {"abc", oggi},
    };
    for (const auto &c : CampiData()) {
        c.form->Show();
        for (const auto &d : casi)
            for (const auto &[come, tasto] : {std::pair{"F2", Qt::Key_F2}, std::pair{"Enter", Qt::Key_Return}}) {
                const std::string caso = std::string(c.tag) + " " + d.testo + ", " + come;
                c.edit->setText(QString::fromLatin1(d.testo));
                ui().clear();
                QDate iniziale;
                ui().modalScripts.push_back([&](TForm *f) {
                    auto &dlg = *static_cast<TfrmCalendario *>(f);
                    iniziale = dlg.calAppuntamenti->selectedDate();
                    EXPECT_EQ(GiornoMostrato(dlg), iniziale) << caso;
                    QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
                    EXPECT_FALSE(dlg.isVisible()) << caso;
                });
                QTest::keyClick(c.edit, tasto);
                ui().modalScripts.clear();
                // F2 opens the picker in all the fields; Enter does so in the two invoice fields
                // and leaves the others alone. Where it does not open, the script would have
                // stayed queued, hence the clearing above.
                const bool apre = tasto != Qt::Key_Return || c.invioApre;
                EXPECT_EQ(ui().texts(QStringLiteral("modal")).size(), apre ? 1 : 0) << caso;
                if (!apre) {
                    EXPECT_EQ(c.edit->text(), QString::fromLatin1(d.testo)) << caso;
                    continue;
                }
                EXPECT_EQ(iniziale, d.data) << caso;
                EXPECT_EQ(c.edit->text(), DataInTesto(d.data)) << caso;
            }
        c.form->Hide();
    }
}

const QString kDataInesistente = QStringLiteral(
    "Attenzione: la data digitata non esiste. Digitare una data esistente o sceglierla nel calendario.");

TEST_F(CalendarioTest, ADateThatNamesNoDayShowsNoneAndIsRefused)
{
    // Six Backspaces take "31/02/2026" back to "31/0", and "3/2026" makes it 31/03/2026. In
    // "32122026031226" the first eight digits are a whole date that does not exist, so the rest
    // starts a new one, 03/12/26. Without a year the year shown counts: "07/08x5" gives 7 August
    // 2025, and the 5 after the letter the 5th of that month. 31/11 names no day, so in "31/11x5"
    // the 5 falls in February, the month shown before.
    const struct {
        const char *tasti;            // "<" is Backspace, "|" Enter
        std::optional<QDate> giorno;  // the day shown after the last key; none: no day
        int rifiuti;                  // how many times the picker said the date names no day
    } casi[] = {
        {"15/13", std::nullopt, 0},
        {"15/13<2/2026", QDate(2026, 12, 15), 0},
        {"31/02/2026", std::nullopt, 0},
        {"31/02/2026<<<<<<3/2026", QDate(2026, 3, 31), 0},
        {"15/12/202", std::nullopt, 0},
        {"1/1/0000", std::nullopt, 0},
        {"31/11/2026", std::nullopt, 0},
        {"32/12/2026", std::nullopt, 0},
        {"00/-2147483648/0250", std::nullopt, 0},
        // After a date typed whole that names no day, or one refused, typing begins anew.
        {"31/11/202630/11/2026", QDate(2026, 11, 30), 0},
        {"32122026031226", QDate(2026, 12, 3), 0},
        {"31/11/2026|", std::nullopt, 1},
        {"31/11/2026|30/11/2026", QDate(2026, 11, 30), 1},
        {"15/13|1/1/2027", QDate(2027, 1, 1), 1},
        {"15/13||", std::nullopt, 2},
        // Before a whole date a letter starts afresh from the date shown; after
        // one, nothing typed changes it.
        {"07/08/2031x", QDate(2031, 8, 7), 0},
        {"07/08/2031x5", QDate(2031, 8, 7), 0},
        {"07/08x5", QDate(2025, 8, 5), 0},
        // From no day shown, from the day shown before the typing.
        {"31/11x5", QDate(2025, 2, 5), 0},
    };
    for (const auto &c : casi) {
        const std::string caso = c.tasti;
        ui().clear();
        TfrmCalendario d(frmDDT);
        d.Attendi(QStringLiteral("dataddt"));
        d.lblMemory->setText(QStringLiteral("dataddt"));
        // A fixed starting day, so that the rows whose dates lack a year or a month do not depend
        // on today.
        d.calAppuntamenti->setSelectedDate(QDate(2025, 2, 10));
        d.Show();
        Digita(d, QString::fromLatin1(c.tasti), caso);
        EXPECT_EQ(GiornoMostrato(d), c.giorno) << caso;
        EXPECT_EQ(ui().texts(QStringLiteral("warning")), QStringList(c.rifiuti, kDataInesistente)) << caso;
        // Enter and "Importa" hand over the day shown, and nothing else.
        for (const auto &[comando, consegna] :
             std::initializer_list<std::pair<const char *, std::function<void()>>>{
                 {"Importa", [&] { d.btnImportaData->click(); }},
                 {"Enter", [&] { QTest::keyClick(d.focusWidget(), Qt::Key_Return); }}}) {
            // When a day is shown "Importa" closes the dialog and the loop ends there; when none
            // is shown the dialog stays open and Enter is tried too. One refusal is one warning,
            // and Scelta() stays empty.
            ui().clear();
            consegna();
            EXPECT_EQ(d.Scelta(), c.giorno) << caso << " " << comando;
            EXPECT_EQ(d.isVisible(), !c.giorno) << caso << " " << comando;
            EXPECT_EQ(ui().texts(QStringLiteral("warning")),
                      c.giorno ? QStringList() : QStringList{kDataInesistente}) << caso << " " << comando;
            if (!d.isVisible())
                break;
        }
        d.btnAnnullaClick();
    }
}

TEST_F(CalendarioTest, ARefusedDateLeavesTheFieldAsItWasAndADayClickedIsTaken)
{
    frmFattureXML->Show();
    QLineEdit *campo = frmFattureXML->txtData;
    campo->setText(QStringLiteral("15/12/2026"));
    ui().clear();
    ui().modalScripts.push_back([&](TForm *f) {
        auto &d = *static_cast<TfrmCalendario *>(f);
        // The 3 typed in the field makes it 31/11/2026, a day that November lacks. The focus is
        // moved to the button to show that the refusal sends it back to the calendar, where the
        // date can be typed again.
        Digita(d, QStringLiteral("1/11/2026"), "typed");
        d.btnImportaData->setFocus();
        d.btnImportaData->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.Scelta());
        // The keys go to the calendar again.
        EXPECT_EQ(d.focusWidget(), d.calAppuntamenti->findChild<QTableView *>());
        // A day clicked after it is taken.
        auto *giorni = d.calAppuntamenti->findChild<QTableView *>();
        // The page is read from the calendar, not assumed. It adds some days of the months on
        // either side, in its first and last rows, but not a 20, so the first day cell that reads
        // 20 belongs to the month shown.
        const QDate pagina(d.calAppuntamenti->yearShown(), d.calAppuntamenti->monthShown(), 1);
        QModelIndex cella;
        for (int r = 0; r < giorni->model()->rowCount() && !cella.isValid(); ++r)
            for (int k = 0; k < giorni->model()->columnCount(); ++k)
                if (giorni->model()->index(r, k).data().toString() == QStringLiteral("20")) {
                    cella = giorni->model()->index(r, k);
                    break;
                }
        ASSERT_TRUE(cella.isValid());
        QTest::mouseClick(giorni->viewport(), Qt::LeftButton, {}, giorni->visualRect(cella).center());
        EXPECT_EQ(GiornoMostrato(d), QDate(pagina.year(), pagina.month(), 20));
        d.btnImportaData->click();
        EXPECT_FALSE(d.isVisible());
    });
    QTest::keyClick(campo, '3');
    ui().modalScripts.clear();
    EXPECT_EQ(ui().texts(QStringLiteral("warning")), QStringList{kDataInesistente});
    EXPECT_NE(campo->text(), QStringLiteral("31/01/2026"));
    EXPECT_TRUE(campo->text().startsWith(QStringLiteral("20/")));
    frmFattureXML->Hide();
}

TEST_F(CalendarioTest, ModifiersTabAndShortcutsInAFilledDateFieldOpenNoPicker)
{
    // Modifiers alone, Tab and shortcuts with Ctrl or Alt leave the picker closed, even when they
    // carry a text as Ctrl+S does. Ctrl and Alt together count as typing, because Windows reports
    // AltGr, which types signs, that way.
    const struct {
        const char *nome;
        Qt::Key key;
        Qt::KeyboardModifiers modificatori;  // pressed before the key, as a keyboard does
        const char *testo;
        bool apre;
        int muove;  // where the focus goes: 1 ahead, -1 back, 0 it stays
    } tasti[] = {
        {"Shift", Qt::Key_Shift, Qt::NoModifier, "", false, 0},
        {"Ctrl", Qt::Key_Control, Qt::NoModifier, "", false, 0},
        {"Alt", Qt::Key_Alt, Qt::NoModifier, "", false, 0},
        {"AltGr", Qt::Key_AltGr, Qt::NoModifier, "", false, 0},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", false, 1},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", false, -1},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, "\x13", false, 0},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03", false, 0},
        {"Alt+F", Qt::Key_F, Qt::AltModifier, "f", false, 0},
        // Any other key opens the picker, as a character does.
        {"F2", Qt::Key_F2, Qt::NoModifier, "", true, 0},
        {"Right", Qt::Key_Right, Qt::NoModifier, "", true, 0},
        {"Shift+5", Qt::Key_Percent, Qt::ShiftModifier, "%", true, 0},
        {"Ctrl+Alt+E", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "e", true, 0},
    };
    for (const auto &c : CampiData()) {
        c.form->Show();
        // Index 0 takes where Shift+Tab went and 1 where Tab went, through the comparison t.muove
        // > 0. The two must differ, or one of them would be moving the wrong way.
        QWidget *mosso[2] = {};  // where Shift+Tab and Tab took the focus
        for (const auto &t : tasti) {
            const std::string caso = std::string(c.tag) + " " + t.nome;
            c.edit->setText(QStringLiteral("15/12/2026"));
            c.edit->setFocus();
            ASSERT_EQ(c.form->focusWidget(), c.edit) << caso;
            ui().clear();
            // The text and the modifiers are given outright, so that the event has the control
            // character a keyboard delivers with Ctrl. No script is queued: a picker that opens is
            // left without a choice, and the field keeps its date.
            QTest::sendKeyEvent(QTest::Click, c.edit, t.key, QString::fromLatin1(t.testo), t.modificatori);
            EXPECT_EQ(ui().texts(QStringLiteral("modal")).size(), t.apre ? 1 : 0) << caso;
            EXPECT_EQ(c.edit->text(), QStringLiteral("15/12/2026")) << caso;
            // Tab and Shift+Tab move the focus, each its own way.
            QWidget *ora = c.form->focusWidget();
            EXPECT_EQ(ora != c.edit, t.muove != 0) << caso;
            if (t.muove)
                mosso[t.muove > 0] = ora;
        }
        EXPECT_NE(mosso[0], mosso[1]) << c.tag;
        c.form->Hide();
    }
}

// A date typed quickly: the picker a date field opens takes the keys typed
// before it has the focus, in order, its own modal run going on meanwhile.
TEST_F(CalendarioTest, KeysTypedWhileThePickerOpensReachIt)
{
    const auto battute = tastiera::Battute(QStringLiteral("15/12/2026|"));
    for (const auto &c : CampiData()) {
        c.form->Show();
        c.form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.form)) << c.tag;
        // The focus comes at every moment of the typing: after it, before
        // it, between a key's press and its release.
        for (std::size_t fuoco = 1; fuoco <= battute.size(); fuoco += 3) {
            // fuoco is the number of events sent before the picker gets the focus. Counting from 1
            // in steps of 3 it is odd and even by turns, so the focus falls at different points of
            // a keystroke.
            const std::string caso = std::string(c.tag) + ", " + std::to_string(fuoco) + " first";
            c.edit->setText(QStringLiteral("01/01/2020"));
            c.edit->setFocus();
            ui().clear();
            // The script runs a true modal loop, so the keys arrive while the picker opens, which
            // the scripts that act on the dialog directly cannot show.
            ui().modalScripts.push_back([](TForm *f) { f->execModal(); });
            // The last member is for a picker still open after the typing: it records the failure
            // and closes the window, so that the modal loop can end.
            tastiera::Apertura a{battute, fuoco, {}, [&](QWidget *picker) {
                                     ADD_FAILURE() << caso << ": the picker is still open";
                                     picker->close();
                                 }};
            EXPECT_TRUE(tastiera::DigitaAprendo(a, c.form)) << caso;
            ui().modalScripts.clear();
            EXPECT_EQ(ui().texts(QStringLiteral("modal")).size(), 1) << caso;
            EXPECT_EQ(c.edit->text(), QStringLiteral("15/12/2026")) << caso;
            c.form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(c.form)) << caso;
        }
        c.form->Hide();
    }
}

TEST_F(CalendarioTest, EnterOpensThePickerOnlyInTheInvoice)
{
    frmDDT->Show();
    // In frmDDT Enter leaves the field empty and opens nothing; Scegli() reports that with false
    // and drops its script.
    EXPECT_FALSE(Scegli(ui(), [] { QTest::keyClick(frmDDT->txtData, Qt::Key_Return); }, QDate(2024, 1, 1)));
    EXPECT_EQ(frmDDT->txtData->text(), QString());
    frmFattureXML->Show();
    EXPECT_TRUE(Scegli(ui(), [] { QTest::keyClick(frmFattureXML->txtData, Qt::Key_Return); }, QDate(2024, 1, 1)));
    EXPECT_EQ(frmFattureXML->txtData->text(), QStringLiteral("01/01/2024"));
    EXPECT_TRUE(Scegli(ui(), [] { frmFattureXML->impDataDDTClick(); }, QDate(2023, 12, 31)));
    EXPECT_EQ(frmFattureXML->txtDataDDT->text(), QStringLiteral("31/12/2023"));
    // The calendar buttons open the picker on the field's date too.
    EXPECT_TRUE(Scegli(ui(), [] { frmFattureXML->impDataClick(); }, QDate(2025, 3, 9), nullptr, QDate(2024, 1, 1)));
    EXPECT_EQ(frmFattureXML->txtData->text(), QStringLiteral("09/03/2025"));
}

TEST_F(CalendarioTest, DayNamesFitTheirColumns)
{
    TfrmCalendario d;
    d.Show();
    QApplication::processEvents();
    auto *vista = d.calAppuntamenti->findChild<QTableView *>();
    ASSERT_NE(vista, nullptr);
    const QFontMetrics fm(vista->font());
    const QLocale italiano = d.calAppuntamenti->locale();
    // Column c shows day c + 1 (the week starts on Monday); the cell keeps a margin each side.
    for (int c = 0; c < 7; ++c) {
        const QString nome = italiano.dayName(c + 1, QLocale::ShortFormat);
        // The names must fit while the window keeps its size, checked below, so the room cannot
        // come from a wider dialog.
        EXPECT_LE(fm.horizontalAdvance(nome) + 8, vista->columnWidth(c)) << nome.toStdString();
    }
    EXPECT_EQ(d.size(), QSize(253, 294));
    d.btnAnnullaClick();
}

TEST_F(CalendarioTest, TagsAreComparedExactly)
{
    frmDDT->txtData->setText(QStringLiteral("01/01/2020"));
    for (const char *tag : {"dataddt ", "DataDDT", "ddt", "", "fatturexml_Data"}) {
        TfrmCalendario d;
        // Attendi() sets the tag the picker expects and lblMemory carries the one it was given.
        // They must be equal to the letter and the blank, unlike the attachments' tag, which is
        // trimmed. With a different one the import command leaves the dialog open with no choice
        // made, and shows no message.
        d.Attendi(QStringLiteral("dataddt"));
        d.lblMemory->setText(QString::fromUtf8(tag));
        d.Show();
        d.btnImportaDataClick();
        EXPECT_TRUE(d.isVisible()) << tag;
        EXPECT_FALSE(d.Scelta()) << tag;
        d.btnAnnullaClick();
        EXPECT_FALSE(d.isVisible());
    }
    TfrmCalendario d;
    d.Attendi(QStringLiteral("dataddt"));
    d.lblMemory->setText(QStringLiteral("dataddt"));
    d.Show();
    d.btnAnnullaClick();
    EXPECT_FALSE(d.Scelta());
    // The picker hands its date over through Scelta(), so the fields of the forms are as they
    // were; a cancelled one with the right tag gives no date either.
    EXPECT_EQ(frmDDT->txtData->text(), QStringLiteral("01/01/2020"));
    EXPECT_EQ(frmFattureXML->txtData->text(), QString());
    EXPECT_TRUE(ui().shown.empty());
}

// ---------------------------------------------------------------- Escape

// The owners of the dialogs, and a register.
class TastoEscTest : public FormsEnv {
protected:
    std::vector<FormProva> Forms() const override
    {
        return {Form<&frmClienti>(), Form<&frmContrattiNSC>(), Form<&frmDDT>(), Form<&frmFattureXML>()};
    }
};

TEST_F(TastoEscTest, EscapeRunsTheCloseCommandOfTheDialogs)
{
    // Each window, where the key lands, and whether its close command ran.
    struct Caso {
        const char *nome;
        std::function<std::unique_ptr<TForm>()> crea;
        std::function<QWidget *(TForm *)> dove;
    };
    // The key is sent to a widget inside the window, such as a text, a list or a filter, because
    // the widget with the focus sees Escape before the window does. The close command has to run
    // even so. The export window takes the key itself.
    const Caso casi[] = {
        {"date picker", [] { return std::make_unique<TfrmCalendario>(frmDDT); },
         [](TForm *f) { return static_cast<QWidget *>(static_cast<TfrmCalendario *>(f)->calAppuntamenti); }},
        {"help", [] { return std::make_unique<TfrmGuida>(frmClienti); },
         [](TForm *f) { return static_cast<QWidget *>(static_cast<TfrmGuida *>(f)->txtGuida); }},
        {"code check", [] { return std::make_unique<TfrmIban>(frmClienti); },
         [](TForm *f) { return static_cast<QWidget *>(static_cast<TfrmIban *>(f)->txtIban); }},
        {"picker", [] { return std::make_unique<TfrmImpDivisa>(frmFattureXML); },
         [](TForm *f) { return f->findChild<QWidget *>(QStringLiteral("btnChiudi")); }},
        {"result list", [] { return std::make_unique<TfrmDaSaldare>(frmContrattiNSC); },
         [](TForm *f) { return static_cast<QWidget *>(static_cast<TfrmDaSaldare *>(f)->lstRecords); }},
        {"search", [] { return std::make_unique<TfrmTrovaContrattiNSC>(frmContrattiNSC); },
         [](TForm *f) { return static_cast<QWidget *>(static_cast<TfrmTrovaContrattiNSC *>(f)->Filtri().front()); }},
        {"export", [] { return std::make_unique<TfrmExpContratti>(frmContrattiNSC); },
         [](TForm *f) { return static_cast<QWidget *>(f); }},
    };
    for (const auto &c : casi) {
        std::unique_ptr<TForm> f = c.crea();
        f->Show();
        QWidget *w = c.dove(f.get());
        ASSERT_NE(w, nullptr) << c.nome;
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible()) << c.nome;
    }
    // A register form has no such command: Escape leaves it open.
    frmClienti->Show();
    // In a form that edits records, a stray Escape must not close the window over what has been
    // typed.
    QTest::keyClick(frmClienti->txtCognome, Qt::Key_Escape);
    EXPECT_TRUE(frmClienti->isVisible());
    frmClienti->Hide();
}

} // namespace
