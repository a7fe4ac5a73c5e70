/*
 * Checks the three outputs of the booking on screen: the preview, the print and the e-mail
 * confirmation. The form is filled without saving, a command is issued, and the result is read
 * from a PDF that stands for the printer or from the recorded shell command. Preview and print
 * start with the same title and share the customer row; their row values can also be read
 * directly, without printing. Since the outputs come from the controls, the tests also check that
 * no archive is created along the way.
 */
#include "bookings/ArchivioPrenotazioni.h"
#include "bookings/SchedaPrenotazione.h"
#include "common/text/Date.h"
#include "support/TestEnv.h"

#include <QDate>
#include <QUrl>
#include <QUrlQuery>

namespace {

class SchedaPrenotazioneTest : public Anno2024Env {
protected:
    // Makes the form the active window, without which Qt would not report the focus that the
    // e-mail checks look at.
    void SetUp() override
    {
        Anno2024Env::SetUp();
        QApplication::setActiveWindow(frmPrenotazioni);
    }
    // A booking on screen, never saved.
    void compila()
    {
        // Chosen to be awkward: accents need UTF-8, the place holds "#", "?" and "%", the customer
        // "&", all of them special in a link. The customer also has a space at each end, which the
        // outputs must not show. Values are set by control name, so combos and plain edits go
        // through the same call.
        const std::pair<const char *, const char *> valori[] = {
            {"txtGiornoRit", "05"}, {"txtMeseRit", "Marzo"}, {"txtOreRit", "14"}, {"txtMinutiRit", "07"},
            {"txtSedeRit", "Forlì #2 ?50%"}, {"txtVeicolo", "Autovettura"}, {"txtMarca", "Fiat"},
            {"txtModello", "Panda"}, {"txtColore", "Rosso"}, {"txtPosti", "5"}, {"txtTarga", "AB123CD"},
            {"txtAlimentazione", "Benzina"}, {"txtCliente", " Rossi & Figli Nicolò "},
            {"txtCodFisc", "RSSMRA80A01D704X"}, {"txtRecapito", "0543 123456"}, {"txtTelCel", "333 1234567"},
            {"txtEmail", "mario.rossi@esempio.it"},
            {"txtGiornoRic", "07"}, {"txtMeseRic", "Marzo"}, {"txtOreRic", "09"}, {"txtMinutiRic", "00"},
            {"txtSedeRic", "Cesena"}};
        for (const auto &[nome, valore] : valori)
            SetControlText(Control(frmPrenotazioni, QString::fromLatin1(nome)), QString::fromUtf8(valore));
    }
    QString pdf() const { return path(QStringLiteral("scheda.pdf")); }
};


} // namespace

TEST_F(SchedaPrenotazioneTest, PreviewShowsTheBookingOnScreenRowByRow)
{
    compila();
    // Sends the printed pages to a file whose text can be read back.
    ui().printOutput = pdf();
    frmPrenotazioni->cmdAnteprimaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("preview")).size(), 1);
    const QStringList righe = RigheTesto(PdfText(pdf()));
    // One title, 15 rows and at least one line after them make 17. The assertion protects the
    // positions used below.
    ASSERT_GE(righe.size(), 17) << righe.join(u'\n').toStdString();
    EXPECT_EQ(righe.front(), QStringLiteral("SCHEDA PRENOTAZIONE VEICOLO"));
    // Joined into one text so that a failure prints all the rows together. The lines read from the
    // PDF have single spaces where the row values have two, as in "2024  -  Ora".
    EXPECT_EQ(righe.mid(1, 15).join(u'\n').toStdString(), QStringList({
        "Data partenza: 05 Marzo 2024 - Ora: 14:07", "Sede partenza: Forlì #2 ?50%",
        "Tipo veicolo: Autovettura - Posti: 5", "Marca: Fiat", "Modello: Panda", "Colore: Rosso",
        "Alimentazione: Benzina", "Targa: AB123CD", "Cognome e nome cliente: Rossi & Figli Nicolò",
        "Codice fiscale: RSSMRA80A01D704X", "Telefono preferenziale: 0543 123456",
        "Tel. cellulare: 333 1234567",
        "E-mail: mario.rossi@esempio.it",
        "Data rientro: 07 Marzo 2024 - Ora: 09:00", "Sede rientro: Cesena"}).join(u'\n').toStdString());
    // The long clauses run over several lines, so a sentence is searched for in the whole text
    // joined by spaces, not line by line.
    const QString tutto = righe.join(u' ');
    for (const char *fisso : {"La presente scheda di prenotazione veicolo ha carattere soltanto informativo",
                              "TRATTAMENTO DEI DATI PERSONALI", "Regolamento UE 2016/679",
                              "Firma del Cliente per accettazione."})
        EXPECT_TRUE(tutto.contains(QString::fromUtf8(fisso))) << fisso;
    // Only the part up to the hour is compared, as the time of printing changes at each run.
    const QString calce = QStringLiteral("Stampa eseguita in data ") + DataInTesto(QDate::currentDate())
                          + QStringLiteral(" alle ore ");
    EXPECT_TRUE(righe.back().startsWith(calce)) << righe.back().toStdString();
    // Nothing is written beside the program, and the booking stays unsaved.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2024.car"))));
    // An empty position means that the form is not tied to any record of the archive.
    EXPECT_EQ(frmPrenotazioni->lblPosizione->text(), QString());
}

TEST_F(SchedaPrenotazioneTest, PrintGoesThroughThePrintDialog)
{
    compila();
    ui().printOutput = pdf();
    // One refusal is queued and the first click uses it up; the second click finds no refusal and
    // prints.
    ui().printAnswers = {false};
    frmPrenotazioni->cmdStampaClick();
    // The print dialog is recorded as an entry without text, so one empty string means one dialog
    // and no message.
    EXPECT_EQ(ui().texts(), QStringList{QString()});
    EXPECT_EQ(ui().shown[0].kind, QStringLiteral("print"));
    EXPECT_FALSE(QFile::exists(pdf()));

    frmPrenotazioni->cmdStampaClick();
    const QStringList righe = RigheTesto(PdfText(pdf()));
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_EQ(righe.front(), QStringLiteral("SCHEDA PRENOTAZIONE VEICOLO"));
    EXPECT_TRUE(righe.contains(QStringLiteral("Cognome e nome cliente: Rossi & Figli Nicolò")));
}

// Reads the rows without printing, to show what they contain when the fields are empty.
TEST_F(SchedaPrenotazioneTest, ClearedFormGivesTheYearAndZeroHours)
{
    frmPrenotazioni->cmdNuovoClick();
    const auto righe = RigheSchedaPrenotazione(frmPrenotazioni);
    ASSERT_EQ(righe.size(), 15u);
    // The two leading spaces are the separators after an empty day and an empty month. With "05"
    // and "Marzo" the same pattern gives "05 Marzo 2024  -  Ora: 14:07".
    EXPECT_EQ(righe[0].valore, QStringLiteral("  2024  -  Ora: 00:00"));
    // The text between the two values is kept even when the vehicle type and the seats are both
    // empty.
    EXPECT_EQ(righe[2].valore, QStringLiteral("  -  Posti: "));
    EXPECT_EQ(righe[13].valore, QStringLiteral("  2024  -  Ora: 00:00"));
    // Pick-up place, make, model, customer, e-mail and return place: rows of a single value, with
    // no fixed text to leave behind.
    for (size_t k : {1u, 3u, 4u, 8u, 12u, 14u})
        EXPECT_EQ(righe[k].valore, QString()) << k;
    EXPECT_EQ(righe[13].titolo, QStringLiteral("Data rientro:"));
}

TEST_F(SchedaPrenotazioneTest, EmailNeedsAddressThenCustomer)
{
    const QString email = QStringLiteral("Attenzione: per inviare la conferma di prenotazione al cliente è necessario "
                                         "indicare l'indirizzo di posta elettronica.");
    const QString cliente = QStringLiteral("Attenzione: per inviare la conferma di prenotazione è necessario indicare "
                                           "il nome del cliente.");
    // With both fields empty the address is the one reported, so it is checked first. Text made
    // only of spaces counts as empty. fuoco is the input where the user must be left to correct
    // the omission.
    struct {
        const char *indirizzo, *nome;
        QString avviso;
        QWidget *fuoco;
    } casi[] = {
        {"", "", email, frmPrenotazioni->txtEmail},
        {" ", "Rossi", email, frmPrenotazioni->txtEmail},
        {"a@b.it", "  ", cliente, frmPrenotazioni->txtCliente},
    };
    for (const auto &c : casi) {
        frmPrenotazioni->txtEmail->setText(QString::fromLatin1(c.indirizzo));
        frmPrenotazioni->txtCliente->setText(QString::fromLatin1(c.nome));
        // Puts the focus elsewhere, so that finding it on the wanted input proves the command
        // moved it.
        frmPrenotazioni->txtMarca->setFocus();
        ui().clear();
        frmPrenotazioni->cmdEmailClick();
        // A single entry of kind "warning" also shows that no mail program was started.
        ASSERT_EQ(ui().shown.size(), 1u);
        EXPECT_EQ(ui().shown[0].kind, QStringLiteral("warning"));
        EXPECT_EQ(ui().shown[0].text, c.avviso);
        EXPECT_EQ(ui().shown[0].buttons, unsigned(mbOK | mbCancel));
        EXPECT_TRUE(c.fuoco->hasFocus());
    }
}

TEST_F(SchedaPrenotazioneTest, EmailConfirmationIsAnEncodedMailto)
{
    compila();
    frmPrenotazioni->cmdEmailClick();
    // Opening the mail program is recorded as a "shell" entry holding the command, so nothing is
    // really launched.
    const QStringList aperti = ui().texts(QStringLiteral("shell"));
    ASSERT_EQ(aperti.size(), 1);
    const QString comando = aperti[0];
    ASSERT_TRUE(comando.startsWith(QStringLiteral("\"mailto:"))) << comando.toStdString();
    ASSERT_TRUE(comando.endsWith(u'"'));
    // Drops the quotation mark at each end, verified just above: size less 2 characters from
    // position 1.
    const QString mailto = comando.mid(1, comando.size() - 2);

    // The address as typed; the values encoded, so
    // that "&", "?", "#" and "%" never start a field of their own.
    EXPECT_TRUE(mailto.startsWith(QStringLiteral(
        "mailto:mario.rossi@esempio.it?subject=Conferma%20prenotazione%20"
        "trivanta&body=Gentile%20Cliente%2C%0D%0A%0D%0Ala%20presente%20%C3%A8%20per%20confermare")))
        << mailto.toStdString();
    // "&" becomes %26 and "ò" its two UTF-8 bytes, %C3%B2. A single %20 before "Rossi" shows that
    // the leading space of the field was removed.
    EXPECT_TRUE(mailto.contains(QStringLiteral("a%20nome%20di%20Rossi%20%26%20Figli%20Nicol%C3%B2%20relativa")));
    EXPECT_TRUE(mailto.contains(QStringLiteral("sede%20di%20Forl%C3%AC%20%232%20%3F50%25%20mentre")));
    // The only "&" left separates subject from body and the only "?" opens the query. One more of
    // either would mean that a typed value had leaked into the structure of the link.
    EXPECT_EQ(mailto.count(u'&'), 1);
    EXPECT_EQ(mailto.count(u'?'), 1);
    EXPECT_FALSE(mailto.contains(u'#'));
    EXPECT_FALSE(mailto.contains(u' '));

    // Strict parsing refuses malformed encoding instead of repairing it, so the link is judged as
    // written.
    const QUrl url(mailto, QUrl::StrictMode);
    ASSERT_TRUE(url.isValid()) << url.errorString().toStdString();
    const QUrlQuery campi(url);
    EXPECT_EQ(campi.queryItems().size(), 2);
    EXPECT_EQ(campi.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Conferma prenotazione trivanta"));
    // Decoding has to give back the exact text, with the typed "&", "#", "?" and "%" restored and
    // each line ended by "\r\n".
    EXPECT_EQ(campi.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral(
        "Gentile Cliente,\r\n\r\n"
        "la presente è per confermare la prenotazione effettuata a nome di Rossi & Figli Nicolò relativa al "
        "noleggio del seguente veicolo:\r\n\r\n"
        "   \u2022 Tipo: Autovettura\r\n"
        "   \u2022 Marca e modello: Fiat Panda\r\n"
        "   \u2022 Targa: AB123CD\r\n"
        "   \u2022 Colore: Rosso\r\n"
        "   \u2022 Posti: 5\r\n\r\n"
        "La partenza avverrà in data 05 Marzo 2024 alle ore 14:07 presso la sede di Forlì #2 ?50% mentre il "
        "rientro è previsto in data 07 Marzo 2024 alle ore 09:00 presso la sede di Cesena.\r\n\r\n"
        "Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti."));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2024.car"))));
}
