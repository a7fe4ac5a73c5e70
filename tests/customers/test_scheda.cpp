/*
 * Fills the customer form, turns it into a one-page data sheet and reads the sheet back as text.
 * The fixture shows the form, the tests write its controls by name, and the sheet then goes out as
 * PDF, print or preview. What the user would see passes through ui(): answers are queued before
 * the call, and the messages, dialogs and opened files are read from it afterwards. Most checks
 * compare the text of the PDF with the expected rows, so they cover layout and escaping as well as
 * the values.
 */
#include "common/text/Date.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/output/SchedaStampa.h"
#include "customers/Clienti.h"
#include "customers/SchedaCliente.h"
#include "support/TestEnv.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

namespace {

class SchedaTest : public FormsEnv {
protected:
    // The base class has to run first, because frmClienti is used right after it.
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmClienti->Show();
    }
    // Controls are found by object name and the rest keep their text, so a second call changes
    // just the fields it lists. Values are read as UTF-8, which "Forlì" and "€" need.
    void scrivi(const std::vector<std::pair<const char *, const char *>> &valori)
    {
        for (const auto &[nome, valore] : valori)
            SetControlText(Control(frmClienti, QString::fromLatin1(nome)), QString::fromUtf8(valore));
    }
    QString pdf() const { return path(QStringLiteral("Cliente.pdf")); }
};

// Several values carry characters with a meaning in markup or report expressions (&, <>, [ ], {
// }), and the sheet must show them literally. The sex and the postcode are filled in too, yet no
// expected row shows them.
const std::vector<std::pair<const char *, const char *>> kCliente = {
    {"txtCognome", "Rossi & Figli"}, {"txtNome", " Mario "}, {"txtDataNasc", "01/01/1980"},
    {"txtComuneNasc", "Forlì"}, {"txtProvNasc", "FC"}, {"txtCodiceDest", "ABC1234"},
    {"txtRecapito", "+39 333 1234567"}, {"txtIndirizzoRes", "Via [Data] 1"}, {"txtComuneRes", "Roma"},
    {"txtProvRes", "RM"}, {"txtCapRes", "00184"}, {"txtSesso", "M"}, {"txtDitta", "<Officina> Srl"},
    {"txtTelCasa", "0543 1"}, {"txtTelUff", "0543 2"}, {"txtTelCel", "333 3"}, {"txtPec", "ROSSI@PEC.IT"},
    {"txtEmail", "rossi@example.it"}, {"txtCodFisc", "RSSMRA80A01D704X"}, {"txtCarta", "4111111111111111"},
    {"txtScadeCarta", "12/2030"}, {"txtPartitaIva", "01234567890"}, {"txtIban", "IT60X0542811101000000123456"},
    {"txtTipoPat", "B"}, {"txtNumPat", "U1A2B3"}, {"txtEnteRil", "MIT-UCO"}, {"txtDataRil", "01/02/2024"},
    {"txtDataSca", "01/02/2034"}, {"txtConducente", "Luca Rossi"}, {"txtQuestioni", "Saldo 100 €"},
    {"txtNote", "Cliente dal 2010 {vip}"}};

// Caption and value of each row as pdftotext shows them, blanks folded.
const QStringList kRighe = {
    "Cognome e nome: Rossi & Figli Mario", "Data di nascita: 01/01/1980", "Comune di nascita: Forlì FC",
    "Codice Univoco: ABC1234", "Telefono preferenziale: +39 333 1234567",
    "Indirizzo di residenza: Via [Data] 1", "Comune di residenza: Roma RM",
    "Denominazione Ditta: <Officina> Srl", "Tel. casa: 0543 1", "Tel. ufficio: 0543 2",
    "Tel. cellulare: 333 3", "Indirizzo PEC: ROSSI@PEC.IT", "E-mail: rossi@example.it",
    "Codice fiscale: RSSMRA80A01D704X", "Partita IVA: 01234567890",
    "Carta di credito: N. 4111111111111111 - Scadenza: 12/2030", "IBAN: IT60X0542811101000000123456",
    "Tipo patente: B", "Numero patente: U1A2B3", "Ente di rilascio: MIT-UCO",
    "Data di rilascio: 01/02/2024 - Scadenza: 01/02/2034", "Conducente supplementare: Luca Rossi",
    "Questioni in sospeso: Saldo 100 €", "Note: Cliente dal 2010 {vip}"};


} // namespace

TEST_F(SchedaTest, PdfHoldsTheSheetRowByRowWithItsDocumentInformation)
{
    scrivi(kCliente);
    // The answer is queued before the export, since the question comes up inside the call. Yes
    // leads to the second text expected below, the file's path in quotes.
    ui().messageAnswers = {mrYes};
    PdfSchedaCliente(frmClienti);
    EXPECT_EQ(ui().texts(), (QStringList{
        QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?"),
        u'"' + pdf() + u'"'}));
    EXPECT_EQ(ui().shown.front().buttons, unsigned(mbYes | mbNo));

    const QStringList righe = RigheTesto(PdfText(pdf()));
    // Title, 24 rows and footer make 26 lines. This is an ASSERT because front(), back() and mid()
    // below rely on that shape.
    ASSERT_EQ(righe.size(), 26) << righe.join(u'\n').toStdString();
    EXPECT_EQ(righe.front(), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    EXPECT_EQ(righe.mid(1, 24), kRighe);
    const QString calce = QStringLiteral("Stampa eseguita in data ") + DataInTesto(QDate::currentDate()) + QStringLiteral(" alle ore ");
    EXPECT_TRUE(righe.back().startsWith(calce)) << righe.back().toStdString();
    // The time is matched by shape, as the minute of printing is not known here.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(" alle ore \\d\\d:\\d\\d$")).match(righe.back()).hasMatch())
        << righe.back().toStdString();

    const QString info = PdfInfoText(pdf());
    // The newline after a value pins its end, so a longer title or a second page would fail.
    for (const char *riga : {"Title:\\s+Scheda informativa\\n", "Subject:\\s+Scheda informativa\\n",
                             "Author:\\s+Quorvane Software\\n", "Creator:\\s+Quorvane Software\\n",
                             "Pages:\\s+1\\n", "595 x 842 pts \\(A4\\)"})
        EXPECT_TRUE(info.contains(QRegularExpression(QString::fromLatin1(riga)))) << riga << info.toStdString();
}

TEST_F(SchedaTest, ClearedFormAndHalfFilledJoins)
{
    // The form opens cleared: only the joins and the card and licence rows hold text.
    auto righe = RigheSchedaCliente(frmClienti);
    ASSERT_EQ(righe.size(), 24u);
    // Rows 0, 2 and 6 join two fields with a blank, which stays when both are empty. Rows 15 and
    // 20 keep their fixed words around missing values.
    for (int k = 0; k < 24; ++k) {
        QString atteso;
        if (k == 0 || k == 2 || k == 6)
            atteso = QStringLiteral(" ");
        else if (k == 15)
            atteso = QStringLiteral("N.   -  Scadenza: ");
        else if (k == 20)
            atteso = QStringLiteral("  -  Scadenza: ");
        EXPECT_EQ(righe[size_t(k)].valore, atteso) << k;
    }
    scrivi({{"txtCognome", "  Rossi "}, {"txtComuneRes", "Roma"}, {"txtCarta", "123"}, {"txtDataSca", "01/02/2034"}});
    righe = RigheSchedaCliente(frmClienti);
    // The surname is trimmed before the join, and the blank that follows belongs to the join with
    // the empty name.
    EXPECT_EQ(righe[0].valore, QStringLiteral("Rossi "));
    EXPECT_EQ(righe[6].valore, QStringLiteral("Roma "));
    EXPECT_EQ(righe[15].valore, QStringLiteral("N. 123  -  Scadenza: "));
    EXPECT_EQ(righe[20].valore, QStringLiteral("  -  Scadenza: 01/02/2034"));

    ui().messageAnswers = {mrNo};
    PdfSchedaCliente(frmClienti);
    // simplified() folds line breaks as well, so the card row with no expiry date runs straight
    // into the caption of the next row.
    const QString testo = PdfText(pdf()).simplified();
    EXPECT_TRUE(testo.contains(QStringLiteral("Carta di credito: N. 123 - Scadenza: IBAN:"))) << testo.toStdString();
    EXPECT_TRUE(ui().texts(QStringLiteral("shell")).isEmpty()); // "No" leaves the file unopened
}

TEST_F(SchedaTest, EachPdfReplacesTheLastAndAFailedOneKeepsIt)
{
    scrivi({{"txtCognome", "Primo"}});
    // Two answers, because a successful export asks once whether to open the file.
    ui().messageAnswers = {mrNo, mrNo};
    PdfSchedaCliente(frmClienti);
    scrivi({{"txtCognome", "Secondo"}});
    PdfSchedaCliente(frmClienti);
    EXPECT_TRUE(PdfText(pdf()).contains(QStringLiteral("Secondo")));
    EXPECT_FALSE(PdfText(pdf()).contains(QStringLiteral("Primo")));

    const QByteArray prima = ReadBytes(pdf());
    // Forgets the two earlier questions, so the error must be the sole text of the failed export.
    ui().clear();
    // The limit covers just this export and makes its writing fail part way.
    LimitFileSize(1000);
    PdfSchedaCliente(frmClienti);
    LimitFileSize(0);
    EXPECT_EQ(ui().texts(), QStringList{ErrorePdfScheda()});
    EXPECT_EQ(ui().shown.front().kind, QStringLiteral("error"));
    EXPECT_EQ(ReadBytes(pdf()), prima);
    // The wildcard would also catch a leftover working file whose name starts with Cliente.pdf.
    EXPECT_EQ(QDir(m_dir->path()).entryList({QStringLiteral("Cliente.pdf*")}, QDir::Files).size(), 1);
}

TEST_F(SchedaTest, PrintAndPreview)
{
    scrivi(kCliente);
    // Cancelled print dialog: nothing printed, nothing reported.
    ui().printAnswers = {false};
    StampaSchedaCliente(frmClienti);
    EXPECT_EQ(ui().texts(QStringLiteral("print")).size(), 1);
    // Counting the texts of every kind shows that the print dialog was the whole exchange.
    EXPECT_TRUE(ui().texts().size() == 1);

    ui().printOutput = path(QStringLiteral("stampa.pdf"));
    StampaSchedaCliente(frmClienti);
    EXPECT_EQ(RigheTesto(PdfText(ui().printOutput)).mid(1, 24), kRighe);
    // Without this, the check after the preview could read the file left by the print.
    QFile::remove(ui().printOutput);

    AnteprimaSchedaCliente(frmClienti);
    EXPECT_EQ(ui().texts(QStringLiteral("preview")).size(), 1);
    EXPECT_EQ(RigheTesto(PdfText(ui().printOutput)).mid(1, 24), kRighe);
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty());

    // A printer that cannot print gives an error instead of silence.
    WriteBytes(path(QStringLiteral("blocco")), "x");
    // "blocco" is a plain file, so no path below it can be opened for writing.
    ui().printOutput = path(QStringLiteral("blocco/stampa.pdf"));
    StampaSchedaCliente(frmClienti);
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreStampaScheda()});
}

TEST_F(SchedaTest, LongValueIsPrintedWholeInItsBox)
{
    // 250 characters without a blank force a break inside the word, and two different letters
    // reveal a lost or swapped part.
    const QString nota = QString(125, u'N') + QString(125, u'M');
    scrivi({{"txtCognome", "Rossi"}});
    SetControlText(Control(frmClienti, QStringLiteral("txtNote")), nota);
    ui().messageAnswers = {mrNo};
    PdfSchedaCliente(frmClienti);
    const QStringList righe = RigheTesto(PdfText(pdf()));
    // The note wraps inside its box, below the field above it and above the footer.
    const qsizetype prima = righe.indexOf(QStringLiteral("Questioni in sospeso:"));
    ASSERT_GE(prima, 0) << righe.join(u'\n').toStdString();
    ASSERT_TRUE(righe.last().startsWith(QStringLiteral("Stampa eseguita"))) << righe.join(u'\n').toStdString();
    // Takes the lines between the field above and the footer: with 30 lines and prima at 24, that
    // is the 4 lines from 25 to 28.
    QString stampata = righe.mid(prima + 1, righe.size() - prima - 2).join(QString());
    // The caption may stand beside any of the wrapped lines, so it is removed wherever it falls.
    // The note has no lower-case letters and cannot lose text by this.
    stampata.remove(QStringLiteral("Note:")).remove(u' ');
    EXPECT_EQ(stampata, nota);
}
