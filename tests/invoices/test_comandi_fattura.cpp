// The invoice form's command bar, print launch, check buttons, hints and help.
#include "common/text/Testo.h"
#include "invoices/FormFattura.h"
#include "invoices/FormsFatture.h"
#include "shell/Avvio.h"
#include "invoices/GuidaFatture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace {

// The expected texts hold letters such as "è", which need the UTF-8 conversion.
QString u(const char *s) { return QString::fromUtf8(s); }

// Opens the invoice form before each test, as its base class does, and adds the three steps the
// tests share: apre runs an action and reports the window it opened, riempi fills what the print
// launch asks for, and entra acts as the mouse pointer reaching a widget.
class ComandiFatturaTest : public FormFatturaTest {
protected:
    // The main menu, which closing the form shows.
    std::vector<FormProva> Forms() const override { return Insieme({{Form<&frmAvvio>()}, FormsFatture()}); }
    // What the modal window opened by the action showed: its caption and caller key.
    std::pair<QStringList, QString> apre(const std::function<void()> &azione)
    {
        // Drops earlier messages, so the captions returned belong to this action alone.
        ui().clear();
        // Stays "(none)" when the window has no lblMemory label, which is how the tables below
        // tell a window without a caller key from one with an empty key.
        QString tag = u("(none)");
        // The label is read while the window is open. The script has to be queued before the
        // action runs, since the action is what opens the window.
        ui().modalScripts.push_back([&](TForm *dlg) {
            if (auto *m = dlg->findChild<QLabel *>(u("lblMemory")))
                tag = m->text();
        });
        azione();
        return {ui().texts(u("modal")), tag};
    }
    void riempi()
    {
        f()->txtTipoDocumento->setText(u("TD01 - Fattura"));
        f()->txtNumero->setText(u("00001"));
        f()->txtData->setText(u("05/03/2024"));
        f()->txtDenominazioneDitta->setText(u("Ditta"));
        f()->txtDenominazioneCliente->setText(u("Cliente"));
        f()->Linea(1).txtQuant->setText(u("1,00"));
        f()->Linea(1).txtDescBene->setText(u("Noleggio"));
        f()->Linea(1).txtPrezzoUni->setText(u("100,0000"));
        f()->Linea(1).txtPercIva->setEditText(u("22,00"));
        // A position in the archive marks the invoice as saved; with this label empty, printing is
        // refused.
        f()->lblPosizione->setText(u("1"));
    }
    // sendEvent handles the event before it returns, so the hint can be read on the next line,
    // with no real pointer involved.
    static void entra(QWidget *w)
    {
        QEvent e(QEvent::Enter);
        QCoreApplication::sendEvent(w, &e);
    }
};

} // namespace

TEST_F(ComandiFatturaTest, BarCommandsOpenTheirDialogsWithTheirKeys)
{
    // Pointers to members let a row name its button without a form at hand; the loop applies them
    // to the current form. A null caption means that the caption is not compared. The keys are
    // compared with their case, so "fattureXML" and "fatturexml" are two different keys.
    struct {
        QPushButton *TfrmFattureXML::*comando;
        const char *caption, *tag;
    } casi[] = {
        {&TfrmFattureXML::cmdTrova, " Trova fatture in archivio", "fattureXML"},
        {&TfrmFattureXML::cmdDaSaldare, " Riepilogo fatture non saldate", "(none)"},
        {&TfrmFattureXML::cmdImportaPrev, " Importa dati da preventivo", "fatturexml"},
        {&TfrmFattureXML::cmdEsporta, " Esporta archivio fatture in Microsoft Excel", "(none)"},
        {&TfrmFattureXML::cmdNumerazione, nullptr, "fatture"},
    };
    for (const auto &c : casi) {
        const auto [captions, tag] = apre([&] { (f()->*c.comando)->click(); });
        // Stops the test if no window opened, because front() needs an element.
        ASSERT_EQ(captions.size(), 1) << c.tag;
        if (c.caption) {
            EXPECT_EQ(captions.front(), u(c.caption));
        }
        EXPECT_EQ(tag, u(c.tag)) << c.caption;
    }
    // The help window shows the invoices' help.
    const auto [guida, nessuno] = apre([&] { f()->cmdGuida->click(); });
    EXPECT_EQ(guida.size(), 1);
}

TEST_F(ComandiFatturaTest, PrintLaunchChecksInOrder)
{
    const QString capo = u("\n\r\n\r");
    // Each row spoils one thing in an otherwise complete invoice, so the warning that appears can
    // be put down to it. Section 6 and page 4 are where the loop starts from: a row that repeats
    // them expects the form to stay there, and the rows on the first line expect a move to section
    // 3, page 1. The issuer's name is set to two blanks instead of being cleared, to show that
    // blanks count as missing.
    struct {
        std::function<void(TfrmFattureXML *)> togli;
        QString messaggio;
        int sezione, pagina; // 0: not changed
        const char *fuoco;
    } casi[] = {
        {[](TfrmFattureXML *f) { f->lblPosizione->clear(); },
         u("Attenzione: è obbligatorio salvare la fattura in archivio prima di procedere alla stampa."), 6, 4,
         "txtNumero"},
        {[](TfrmFattureXML *f) { f->txtTipoDocumento->clear(); },
         u("Attenzione: è obbligatorio indicare la tipologia di documento."), 6, 4, "txtTipoDocumento"},
        {[](TfrmFattureXML *f) { f->txtNumero->clear(); },
         u("Attenzione: è obbligatorio indicare il numero progressivo attribuito al documento."), 6, 4, "txtNumero"},
        {[](TfrmFattureXML *f) { f->txtData->clear(); },
         u("Attenzione: è obbligatorio indicare la data di emissione del documento."), 6, 4, "txtData"},
        {[](TfrmFattureXML *f) { f->txtDenominazioneDitta->setText(u("  ")); },
         u("Attenzione: è obbligatorio indicare la denominazione della Ditta emittente.") + capo
             + u("Se tale denominazione non esiste, ripetere il cognome e nome del titolare nello stesso campo."),
         1, 4, "txtDenominazioneDitta"},
        {[](TfrmFattureXML *f) { f->txtDenominazioneCliente->clear(); },
         u("Attenzione: è obbligatorio indicare la denominazione della Ditta del cliente.") + capo
             + u("Se tale denominazione non esiste, ripetere il cognome e nome del cliente nello stesso campo."),
         2, 4, "txtDenominazioneCliente"},
        {[](TfrmFattureXML *f) { f->Linea(1).txtQuant->clear(); },
         u("Attenzione: è obbligatorio compilare il campo della quantità nella prima linea relativa ai beni e "
           "servizi forniti."),
         3, 1, "txtQuant01"},
        {[](TfrmFattureXML *f) { f->Linea(1).txtDescBene->clear(); },
         u("Attenzione: è obbligatorio compilare il campo della descrizione nella prima linea relativa ai beni e "
           "servizi forniti."),
         3, 1, "txtDescBene01"},
        {[](TfrmFattureXML *f) { f->Linea(1).txtPrezzoUni->clear(); },
         u("Attenzione: è obbligatorio compilare il campo del prezzo unitario nella prima linea relativa ai beni e "
           "servizi forniti."),
         3, 1, "txtPrezzoUni01"},
    };
    for (const auto &c : casi) {
        // Puts back what the previous row took away. The section and page are then set again, as
        // the previous row may have moved them.
        riempi();
        f()->MostraSezione(6);
        f()->MostraPaginaLinee(4);
        c.togli(f());
        ui().clear();
        f()->cmdStampaClick();
        // Exactly one message: the launch stops at the first check that fails. The test stops too
        // if there is none, since last() needs one.
        ASSERT_EQ(ui().shown.size(), 1u) << c.fuoco;
        EXPECT_EQ(ui().last().kind, u("warning")) << c.fuoco;
        EXPECT_EQ(ui().last().text, c.messaggio) << c.fuoco;
        EXPECT_EQ(f()->SezioneCorrente(), c.sezione) << c.fuoco;
        EXPECT_EQ(f()->PaginaCorrente(), c.pagina) << c.fuoco;
        EXPECT_EQ(fuoco(), u(c.fuoco));
    }
    // A line text that does not convert: the totals' warning, no print form.
    riempi();
    // The first line is complete, so the launch gets past the field checks and fails later, in the
    // totals: "1,2,3" has two commas and is no number. The total then shows "---".
    f()->Linea(2).txtQuant->setText(u("1,2,3"));
    f()->Linea(2).txtPrezzoUni->setText(u("5"));
    ui().clear();
    f()->cmdStampaClick();
    EXPECT_TRUE(ui().texts(u("modal")).isEmpty());
    EXPECT_EQ(f()->lblTotFattura->text(), u("---"));
    EXPECT_TRUE(ui().last().text.startsWith(u("Attenzione: ")));
    // All in order: the totals, then the print form.
    riempi();
    f()->Linea(2).txtQuant->clear();
    f()->Linea(2).txtPrezzoUni->clear();
    ui().clear();
    f()->cmdStampaClick();
    EXPECT_EQ(ui().texts(u("modal")), QStringList{u(" Stampa fattura")});
    // 1,00 x 100,0000 is 100,00, and 22 % on it brings the total to 122,00.
    EXPECT_EQ(f()->lblTotFattura->text(), u("122,00"));
}

TEST_F(ComandiFatturaTest, CheckButtonsOpenTheRightCheck)
{
    // Each row gives the button, the field it reads, the text put there, the control that the
    // opened window must have and the text expected in it. The customer's and the issuer's tax
    // code buttons choose by content: eleven digits open the VAT number check, while a
    // sixteen-character code or a blank field opens the tax code check. The VAT number buttons
    // open their own check even for "IT0123", and " 0123 " arrives without its blanks.
    struct {
        ClickLabel *TfrmFattureXML::*pulsante;
        QLineEdit *TfrmFattureXML::*campo;
        const char *testo, *controllo, *atteso;
    } casi[] = {
        {&TfrmFattureXML::btnCodFiscCliente, &TfrmFattureXML::txtCodFiscCliente, "RSSMRA80A01H501U", "txtCodFisc",
         "RSSMRA80A01H501U"},
        {&TfrmFattureXML::btnCodFiscCliente, &TfrmFattureXML::txtCodFiscCliente, "01234567890", "txtPartitaIva",
         "01234567890"},
        {&TfrmFattureXML::btnCodFiscCliente, &TfrmFattureXML::txtCodFiscCliente, "   ", "txtCodFisc", ""},
        {&TfrmFattureXML::btnCodFiscDitta, &TfrmFattureXML::txtCodFiscDitta, "01234567890", "txtPartitaIva",
         "01234567890"},
        {&TfrmFattureXML::btnIdCodiceDitta, &TfrmFattureXML::txtIdCodiceDitta, " 0123 ", "txtPartitaIva", "0123"},
        {&TfrmFattureXML::btnIdCodiceCliente, &TfrmFattureXML::txtIdCodiceCliente, "IT0123", "txtPartitaIva",
         "IT0123"},
        {&TfrmFattureXML::btnIban, &TfrmFattureXML::txtIBAN, "IT60X0542811101000000123456", "txtIban",
         "IT60X0542811101000000123456"},
    };
    for (const auto &c : casi) {
        (f()->*c.campo)->setText(u(c.testo));
        // Stays "(none)" if the window lacks the expected control, so the wrong window cannot pass
        // for the row that expects an empty text.
        QString visto = u("(none)");
        ui().clear();
        ui().modalScripts.push_back([&](TForm *dlg) {
            if (auto *e = dlg->findChild<QLineEdit *>(u(c.controllo)))
                visto = e->text();
        });
        // The label's signal is raised directly, which runs the connected handler without a
        // simulated mouse click.
        Q_EMIT (f()->*c.pulsante)->clicked();
        EXPECT_EQ(ui().texts(u("modal")).size(), 1) << c.testo;
        EXPECT_EQ(visto, u(c.atteso)) << c.testo;
    }
    // The portal opens in the browser.
    ui().clear();
    f()->btnVisualizzaXML->click();
    EXPECT_EQ(ui().texts(u("shell")).size(), 1);
    // value(0) gives an empty text when the list is empty, so a portal that did not open fails the
    // check instead of reading past the end.
    EXPECT_TRUE(ui().texts(u("shell")).value(0).startsWith(u("https://")));
}

TEST_F(ComandiFatturaTest, HintsAndTheBackground)
{
    // Widgets of different kinds, from the command bar to the small buttons beside the fields,
    // each with the whole text expected in panInfo.
    const std::pair<QWidget *, const char *> casi[] = {
        {f()->cmdTrova, "Trova una fattura in archivio."},
        {f()->cmdDaSaldare, "Visualizza il riepilogo delle fatture non saldate."},
        {f()->cmdImportaPrev, "Importa beni e servizi da un preventivo in archivio."},
        {f()->cmdStampa, "Stampa il documento di sintesi della fattura corrente."},
        {f()->cmdEsporta, "Esporta le fatture in archivio in un file di Microsoft Excel."},
        {f()->cmdGuida, "Visualizza la guida in linea."},
        {f()->chkSaldata, "Spunta questa casella per indicare che la fattura è stata saldata."},
        {f()->btnSezioneBlu[3], "Visualizza la sezione relativa al riepilogo degli importi."},
        {f()->btnCodFiscCliente, "Controlla il codice fiscale."},
        {f()->btnIdCodiceDitta, "Controlla il numero di partita IVA."},
        {f()->btnIban, "Controlla il codice IBAN."},
        {f()->btnLogo, "Carica il logo della Ditta emittente."},
        {f()->btnCalcolaTotFattura, "Calcola il totale degli importi in fattura IVA inclusa."},
        {f()->btnVisualizzaXML, "Collegati al sito Fatture e Corrispettivi dell'Agenzia delle Entrate e trasmetti "
                                "la fattura elettronica."},
        {f()->impProvCliente, "Seleziona la sigla della provincia dall'elenco."},
        {f()->hlpCodiceDest, "Visualizza le informazioni relative al Codice Destinatario."},
    };
    // The hint of the previous widget is still on show at each turn, so each one has to replace
    // it.
    for (const auto &[w, testo] : casi) {
        entra(w);
        EXPECT_EQ(f()->panInfo->text(), u(testo)) << w->objectName().toStdString();
    }
    // The record's position is no background: pointing at it keeps the hint.
    entra(f()->cmdGuida);
    // Comes straight after the help button, so that there is a known hint to be kept. Entering a
    // section's panel afterwards does clear it.
    entra(f()->lblPosizione);
    EXPECT_EQ(f()->panInfo->text(), u("Visualizza la guida in linea."));
    entra(f()->panSezione[1]);
    EXPECT_EQ(f()->panInfo->text(), QString());
}

// Needs no fixture, as it looks at the help's text and not at a window.
TEST(GuidaFatture, ThirtySevenParagraphs)
{
    const QString testo = TestoGuidaFatture();
    // Paragraphs are parted by one empty line, so a lost or doubled separator changes the count or
    // leaves a paragraph that differs from the list.
    const QStringList paragrafi = testo.split(u("\r\n\r\n"));
    EXPECT_EQ(paragrafi.size(), 37);
    // The help comes both as one text and as a list; the two must agree paragraph by paragraph.
    EXPECT_EQ(paragrafi, ParagrafiGuidaFatture());
    for (const QString &p : paragrafi)
        EXPECT_EQ(Trim(p), p);
    // The first and last paragraphs are pinned by their opening words, so a help text with the
    // right count but the wrong beginning or end is noticed.
    EXPECT_TRUE(paragrafi.front().startsWith(
        u("L'applicazione Ruzazeru Fatture XML consente di emettere fatture elettroniche")));
    EXPECT_TRUE(paragrafi.back().startsWith(u("Il pulsante Stampa grafico")));
    EXPECT_EQ(TitoloGuidaFatture(), u("Applicazione Ruzazeru Fatture XML."));
}
