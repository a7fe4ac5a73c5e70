/*
 * Runs the contract and privacy dialogs without a user and checks the PDF they leave behind.
 * Typically a test fills a form's controls by name, queues a script in ui().modalScripts and calls
 * the form's command; the script receives the opened dialog, presses a button and notes whether
 * the dialog is still visible. Text, title and pictures are then read back from ui().printOutput.
 * Successive prints in a test share that path, so a page has to be read before the next one is
 * printed. ui() also records messages, print jobs and shell commands, which the tests pick out by
 * kind.
 */
#include "common/controls/Artwork.h"
#include "common/controls/Tasti.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/Privacy.h"
#include "contracts/StampaLav.h"
#include "contracts/StampaNCC.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {

// The contract forms' print dialogs, driven through their forms' print and
// privacy commands, with every output written as PDF.
class StampaContrattoTest : public FormsEnv {
protected:
    // Tests start with a writable output path; those that need a failing print replace it
    // afterwards.
    void SetUp() override
    {
        FormsEnv::SetUp();
        ui().printOutput = path(QStringLiteral("stampa.pdf"));
    }
    // Controls that are not listed keep their text, so a second call can add to the first or
    // override parts of it.
    static void metti(QWidget *form, const std::vector<std::pair<const char *, const char *>> &valori)
    {
        for (const auto &[nome, testo] : valori)
            SetControlText(Control(form, QLatin1String(nome)), QString::fromUtf8(testo));
    }
    // The command of the print dialog; whether the dialog was open after it.
    template <class Dialogo>
    bool esegui(QWidget *form, void (Dialogo::*comando)(), void (*apri)(QWidget *))
    {
        // Starts as false, so a dialog that does not open counts as closed. The script refers to
        // this local and to comando, so it has to run before esegui returns: the dialog must open
        // inside apri().
        bool aperto = false;
        ui().modalScripts.push_back([&](TForm *f) {
            auto *d = dynamic_cast<Dialogo *>(f);
            // A failed ASSERT leaves only this lambda, not the test. With a dialog of another type
            // the command is skipped and esegui returns false.
            ASSERT_NE(d, nullptr);
            (d->*comando)();
            // Read inside the script, while the dialog is certain to exist.
            aperto = d->isVisible();
        });
        apri(form);
        return aperto;
    }
    bool nsc(void (TStampaContratto::*comando)())
    {
        // The lambda ignores its argument and goes through the global form, because a plain
        // function pointer cannot carry a capture. The click command belongs to the concrete form
        // class, which a QWidget pointer would not offer.
        return esegui<TStampaContratto>(frmContrattiNSC, comando, [](QWidget *) { frmContrattiNSC->cmdStampaClick(); });
    }
    bool ncc(void (TStampaContratto::*comando)())
    {
        return esegui<TStampaContratto>(frmContrattiNCC, comando, [](QWidget *) { frmContrattiNCC->cmdStampaClick(); });
    }
    QStringList righe() { return RigheTesto(PdfText(ui().printOutput)); }
    // Lines are joined with line feeds, so a text searched for in the page must lie within one
    // line. A value that wraps is not found this way unless the blanks are taken out first.
    QString pagina() { return righe().join(u'\n'); }
    QStringList immagini() { return PdfImmagini(ui().printOutput); }
};

// Number and client carry outer blanks, and the client also a double blank inside. The printed
// page is expected to read "n. 7" and "Bianchi Anna", while the privacy dialog trims the ends but
// keeps the inner double blank.
const std::vector<std::pair<const char *, const char *>> kContratto = {
    {"txtNumContratto", " 7 "},      {"txtData", "10/05/2024"},        {"txtLuogo", "Torino"},
    {"txtDitta", "Noleggi Rossi"},   {"txtCliente", " Bianchi  Anna "}, {"txtCodFisc", "BNCNNA80A41L219X"},
    {"txtVeicolo", "Autovettura"},   {"txtMarca", "Fiat Panda"},        {"txtTarga", "AB123CD"},
    {"txtKmParte", "12000"},         {"txtKmRientro", "12500"},         {"txtImporto", "45,50"},
    {"txtPagamento", "Contanti"},    {"txtForo", "Torino"},             {"txtNote", "Consegna a domicilio"},
};

} // namespace

// Prints two documents from one card and checks that each carries its own fields and leaves out
// those of the other.
TEST_F(StampaContrattoTest, FrontPageAndCheckSheetCarryTheCardAsShown)
{
    metti(frmContrattiNSC, kContratto);
    // The damage text is set before the front page is printed, so that its absence there and its
    // presence on the check sheet both mean something.
    metti(frmContrattiNSC, {{"txtDifetti", "Graffio sul paraurti"}, {"txtTipoPat", "B"}});
    EXPECT_FALSE(nsc(&TStampaContratto::btnStampaClick));
    // Both documents go to the same file; the title tells which of them is being read.
    EXPECT_EQ(PdfTitolo(ui().printOutput), QStringLiteral("Contratto NSC"));
    const QString fronte = pagina();
    for (const char *t : {"Contratto trivanta senza conducente n. 7", "Data stipula: 10/05/2024", "Luogo: Torino",
                          "Contanti", "Noleggi Rossi", "Cognome e nome: Bianchi Anna",
                          "Codice Fiscale: BNCNNA80A41L219X", "Tipo patente: B", "Tipo: Autovettura",
                          "Marca: Fiat Panda", "Targa: AB123CD", "Km partenza: 12000", "Imp. unitario: € 45,50",
                          "Consegna a domicilio", "DATI LOCATORE", "TRATTAMENTO DEI DATI PERSONALI",
                          "Ai sensi del Regolamento UE 2016/679", "FIRMA DEL CLIENTE"})
        EXPECT_TRUE(fronte.contains(QString::fromUtf8(t))) << t;
    // Empty fields print their prefix alone.
    for (const char *t : {"Sesso:", "Colore:", "Tipo tariffa:", "Cauzione: €", "Accessori:"})
        EXPECT_TRUE(fronte.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(fronte.contains(QStringLiteral("12500"))); // no return kilometres on the front
    EXPECT_FALSE(fronte.contains(QStringLiteral("Graffio")));
    // The print time depends on the clock, so only its shape is matched: two-digit day, month,
    // hour and minute, four-digit year.
    EXPECT_TRUE(fronte.contains(QRegularExpression(
        QStringLiteral(R"(Stampa eseguita in data \d\d/\d\d/\d{4} alle ore \d\d:\d\d)"))));

    EXPECT_FALSE(nsc(&TStampaContratto::btnSchedaVerificaClick));
    EXPECT_EQ(PdfTitolo(ui().printOutput), QStringLiteral("Verifica Stato Veicolo"));
    const QString verifica = pagina();
    for (const char *t : {"SCHEDA DI VERIFICA STATO VEICOLO", "Rif. Contratto n. 7", "KM PARTENZA: 12000",
                          "KM RIENTRO: 12500", "Graffio sul paraurti", "Cognome e nome: Bianchi Anna",
                          "A = Ammaccato", "U = Usurato", "RESPONSABILITA' DEL CLIENTE"})
        EXPECT_TRUE(verifica.contains(QString::fromUtf8(t))) << t;
    // The search is case-sensitive: "Km partenza:" belongs to the front page, and the sheet's own
    // "KM PARTENZA: 12000" does not match it.
    for (const char *t : {"Km partenza:", "Contanti", "Imp. unitario", "Consegna a domicilio"})
        EXPECT_FALSE(verifica.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(ui().texts(QStringLiteral("print")).size(), 2);
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty());
}

TEST_F(StampaContrattoTest, EmptyCardPrintsThePrefixesAlone)
{
    EXPECT_FALSE(nsc(&TStampaContratto::btnSchedaVerificaClick));
    // contains() on the list compares whole lines, unlike the substring search on pagina(). A line
    // such as "Data stipula: 0" or one with a leftover value would therefore fail.
    const QStringList r = righe();
    EXPECT_TRUE(r.contains(QStringLiteral("Rif. Contratto n.")));
    EXPECT_TRUE(r.contains(QStringLiteral("Data stipula:")));
    EXPECT_FALSE(nsc(&TStampaContratto::btnStampaClick));
    EXPECT_TRUE(righe().contains(QStringLiteral("Contratto trivanta senza conducente n.")));
}

TEST_F(StampaContrattoTest, NccFrontPagePrintsMarkupAsTypedAndStaysAfterPreview)
{
    metti(frmContrattiNCC, kContratto);
    // Replaces the "Contanti" of the shared card with text that looks like markup. It has to come
    // out character for character, with no tag taken as formatting.
    metti(frmContrattiNCC, {{"txtPagamento", "[x] <b>y</b>"}, {"txtConducente", "Verdi Luca"},
                            {"txtAddebito", "20,00"}, {"txtKmPrevisti", "300"}});
    EXPECT_TRUE(ncc(&TStampaContratto::btnAnteprimaClick)); // the N.C.C. dialog stays open
    EXPECT_EQ(ui().texts(QStringLiteral("preview")).size(), 1);
    EXPECT_EQ(PdfTitolo(ui().printOutput), QStringLiteral("Contratto NCC"));
    const QString fronte = pagina();
    for (const char *t : {"[x] <b>y</b>", "Contratto trivanta con conducente n. 7", "Conducente: Verdi Luca",
                          "Addebito giorn. € 20,00", "Km percorrenza: 300", "Km partenza: 12000",
                          "Km rientro: 12500", "Sede partenza:", "COPERTURE ASSICURATIVE", "trivanta con conducente"})
        EXPECT_TRUE(fronte.contains(QString::fromUtf8(t))) << t;
    // Guards against wording of the other kind of contract ending up on this page.
    EXPECT_FALSE(fronte.contains(QStringLiteral("Codice della Strada")));
    // The N.S.C. dialog closes when its preview closes.
    EXPECT_FALSE(nsc(&TStampaContratto::btnAnteprimaClick));
}

// Every field of the card at its longest: each page still prints on one
// page with its signatures and footer, and a long value is printed whole.
TEST_F(StampaContrattoTest, LongestValuesKeepEachPageOnOnePage)
{
    // Pairs a form with the command that prints it. The command is a std::function because the
    // lambdas capture the fixture, which a plain function pointer cannot do.
    struct Caso {
        const char *nome;
        QWidget *form;
        std::function<bool()> stampa;
    };
    const std::vector<Caso> casi = {
        {"fronte N.S.C.", frmContrattiNSC, [this] { return nsc(&TStampaContratto::btnStampaClick); }},
        {"verifica N.S.C.", frmContrattiNSC, [this] { return nsc(&TStampaContratto::btnSchedaVerificaClick); }},
        {"fronte N.C.C.", frmContrattiNCC, [this] { return ncc(&TStampaContratto::btnStampaClick); }},
    };
    // Words, so that the whole value can be found again in the PDF's text.
    auto parole = [](const QString &radice, int lunghezza) {
        // Numbered words make each stretch of the value distinct, so a cut anywhere shows up. With
        // "Sede" and 10 the loop builds "Sede1 Sede2 " (12 characters), and left(10) gives "Sede1
        // Sede". Trimming removes a blank at the cut, so the result can be one character shorter
        // than asked.
        QString t;
        for (int i = 1; t.size() < lunghezza; ++i)
            t += radice + QString::number(i) + u' ';
        return t.left(lunghezza).trimmed();
    };
    // A long value wraps over several lines, and the line feeds fall at places the test cannot
    // know. Page and value are both compared without whitespace.
    auto senzaSpazi = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // W is among the widest letters, so this is close to the worst case for the layout. An
        // edit without a limit of its own reports Qt's default of 32767; the cap of 250 keeps such
        // a field at a realistic length.
        for (QLineEdit *e : c.form->findChildren<QLineEdit *>())
            if (e->objectName().startsWith(QLatin1String("txt")))
                SetControlText(e, QString(std::min(e->maxLength(), 250), u'W'));
        auto *cliente = c.form->findChild<QLineEdit *>(QStringLiteral("txtCliente"));
        auto *sede = c.form->findChild<QLineEdit *>(QStringLiteral("txtSedeRit"));
        ASSERT_TRUE(cliente && sede);
        // These two fields get words instead of W, since a run of equal letters could not show
        // which part of it is missing. They are set after the loop, which would otherwise
        // overwrite them.
        SetControlText(cliente, parole(QStringLiteral("Cliente"), std::min(cliente->maxLength(), 250)));
        SetControlText(sede, parole(QStringLiteral("Sede"), std::min(sede->maxLength(), 250)));
        // Whether the dialog stays open does not matter here; only the page is judged.
        c.stampa();
        EXPECT_EQ(PdfPagine(ui().printOutput).size(), 1);
        const QString testo = pagina();
        EXPECT_TRUE(testo.contains(QStringLiteral("FIRMA DEL CLIENTE")));
        EXPECT_TRUE(testo.contains(QStringLiteral("Stampa eseguita in data")));
        for (QLineEdit *e : {cliente, sede})
            EXPECT_TRUE(senzaSpazi(testo).contains(senzaSpazi(e->text()))) << e->objectName().toStdString();
    }
}

TEST_F(StampaContrattoTest, LogoOrTheEuroPicture)
{
    EXPECT_FALSE(nsc(&TStampaContratto::btnStampaClick));
    // Equality with a one-element list: without a logo file the page carries this picture and no
    // other.
    EXPECT_EQ(immagini(), QStringList{QStringLiteral("297x184")});
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(path(QStringLiteral("Logo.bmp")), "BMP"));
    // The logo was saved between two prints of the same form, so it has to be picked up without
    // restarting anything. The checks use contains(), which lets the sheet carry further pictures
    // beside the logo.
    EXPECT_FALSE(nsc(&TStampaContratto::btnSchedaVerificaClick));
    EXPECT_TRUE(immagini().contains(QStringLiteral("40x20")));
    EXPECT_FALSE(immagini().contains(QStringLiteral("297x184")));
}

TEST_F(StampaContrattoTest, CancelledPrintClosesFailedPrintIsReported)
{
    // The print dialog is answered with a refusal. The contract dialog still closes, no message
    // appears and no file is written.
    ui().printAnswers = {false};
    EXPECT_FALSE(nsc(&TStampaContratto::btnStampaClick));
    EXPECT_EQ(ui().shown.size(), 2u); // the dialog and the print dialog only
    EXPECT_FALSE(QFile::exists(ui().printOutput));

    // Empties the record of the first half, so that the error counted below can only come from the
    // failing print.
    ui().clear();
    // Nothing here creates the folder "manca", so the output file cannot be opened. Here the
    // dialog stays open after the error.
    ui().printOutput = path(QStringLiteral("manca/stampa.pdf"));
    EXPECT_TRUE(ncc(&TStampaContratto::btnStampaClick));
    ASSERT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).front().startsWith(QStringLiteral("Attenzione: ")));
}

TEST_F(StampaContrattoTest, ConditionsOpenAndTheDialogStays)
{
    EXPECT_TRUE(nsc(&TStampaContratto::btnCondizioniClick));
    EXPECT_TRUE(ncc(&TStampaContratto::btnCondizioniClick));
    // The commands are compared in call order, N.S.C. first. The path is wrapped in quotes so that
    // a blank in it does not split the command. The test creates neither PDF; it checks what is
    // handed to the shell, not that a document opens.
    EXPECT_EQ(ui().texts(QStringLiteral("shell")),
              (QStringList{u'"' + path(QStringLiteral("Condizioni_Contrattuali_NSC.pdf")) + u'"',
                           u'"' + path(QStringLiteral("Condizioni_Contrattuali_NCC.pdf")) + u'"'}));
    EXPECT_FALSE(nsc(&TStampaContratto::btnAnnullaClick));
}

TEST_F(StampaContrattoTest, PrivacyNoticePrintsTheCorrections)
{
    metti(frmContrattiNSC, kContratto);
    metti(frmContrattiNSC, {{"txtPrivacy", "Mario Rossi"}, {"txtDataNasc", "01/01/1980"}});
    // Starts as true, so the check for a closed dialog also fails when the script does not run.
    bool aperto = true;
    ui().modalScripts.push_back([&](TForm *f) {
        auto *d = static_cast<TfrmPrivacy *>(f);
        // The dialog opens pre-filled from the contract: place and date of the signature come from
        // the contract's place and date, and the client arrives without its outer blanks.
        EXPECT_EQ(d->txtLuogoFirma->text(), QStringLiteral("Torino"));
        EXPECT_EQ(d->txtDataFirma->text(), QStringLiteral("10/05/2024"));
        EXPECT_EQ(d->txtCliente->text(), QStringLiteral("Bianchi  Anna"));
        d->txtCliente->setText(QStringLiteral("Bianchi Anna Maria"));
        d->btnStampaClick();
        aperto = d->isVisible();
    });
    frmContrattiNSC->btnPrivacyClick();
    EXPECT_FALSE(aperto);
    EXPECT_EQ(PdfTitolo(ui().printOutput), QStringLiteral("Informativa Privacy"));
    const QString testo = pagina();
    for (const char *t : {"Bianchi Anna Maria", "Torino, 10/05/2024.", "senza conducente n. 7", "01/01/1980",
                          "Mario Rossi", "BNCNNA80A41L219X", "FIRMA CLIENTE:", "(GPS)"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(t))) << t;
    // The correction reaches neither the contract form.
    EXPECT_EQ(ControlText(Control(frmContrattiNSC, QStringLiteral("txtCliente"))), QStringLiteral(" Bianchi  Anna "));

    // Both signature fields empty: ", ." alone; the next opening starts from the contract again.
    QString luogoData, cliente;
    // The script copies out what is checked later, because the dialog may be gone once the command
    // returns.
    ui().modalScripts.push_back([&](TForm *f) {
        auto *d = static_cast<TfrmPrivacy *>(f);
        cliente = d->txtCliente->text();
        // Blanks count as an empty place: the printed object holds just the separators ", .", with
        // nothing before the comma.
        d->txtLuogoFirma->setText(QStringLiteral("  "));
        d->txtDataFirma->clear();
        d->btnStampaClick();
        luogoData = d->repScheda->FindObject(QStringLiteral("txtData"))->text;
    });
    frmContrattiNSC->btnPrivacyClick();
    EXPECT_EQ(cliente, QStringLiteral("Bianchi  Anna"));
    EXPECT_EQ(luogoData, QStringLiteral(", ."));
    EXPECT_TRUE(righe().contains(QStringLiteral(",."))); // the narrow blank is lost in the text read back
}

TEST_F(StampaContrattoTest, PrivacyCancelledSaysNothingFailedWarnsAndCloses)
{
    // The two passes differ in the answer to the print dialog and in the path: a refusal with a
    // writable file, then a consent with a folder that is not there.
    for (bool annulla : {true, false}) {
        ui().clear();
        ui().printAnswers = {!annulla};
        ui().printOutput = annulla ? path(QStringLiteral("stampa.pdf")) : path(QStringLiteral("manca/stampa.pdf"));
        bool aperto = true;
        ui().modalScripts.push_back([&](TForm *f) {
            static_cast<TfrmPrivacy *>(f)->btnStampaClick();
            aperto = f->isVisible();
        });
        frmContrattiNSC->btnPrivacyClick();
        EXPECT_FALSE(aperto);
        if (annulla) {
            // The privacy dialog and the print dialog, with no message after them.
            EXPECT_EQ(ui().shown.size(), 2u);
        } else {
            // Unlike the contract dialog, which reports an error and stays open, this one warns
            // and closes.
            EXPECT_EQ(ui().last().kind, QStringLiteral("warning"));
            EXPECT_EQ(ui().last().text, QStringLiteral("Attenzione: la stampa non è andata a buon fine.\n\r\n\r"
                                                       "Si consiglia di controllare le impostazioni della stampante."));
        }
    }
}

TEST_F(StampaContrattoTest, PrivacyFieldsUpperCaseAndChain)
{
    // The dialog is built directly, without a form command or script. It must be shown and made
    // the active window before setFocus, since focusWidget() reports only a widget of the active
    // window.
    TfrmPrivacy d(frmContrattiNSC);
    d.show();
    QApplication::setActiveWindow(&d);
    d.txtCodFisc->setFocus();
    // The blanks are refused and the letters raised while typing: " bnc1 " leaves "BNC1".
    QTest::keyClicks(d.txtCodFisc, QStringLiteral(" bnc1 "));
    EXPECT_EQ(d.txtCodFisc->text(), QStringLiteral("BNC1"));
    d.txtDataFirma->setFocus();
    QTest::keyClick(d.txtDataFirma, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.txtNumContratto);
    EXPECT_EQ(LunghezzaMassima(d.txtDitta), 250);
    EXPECT_EQ(LunghezzaMassima(d.txtProvNasc), 2);
}
