// The invoice data check and the VAT summary: the engine alone, then the two
// commands of the form.
#include "common/text/Testo.h"
#include "invoices/ControlloFattura.h"
#include "invoices/FatturaCompilata.h"
#include "invoices/FormFattura.h"

#include <QKeyEvent>
#include <QTest>
#include <functional>

namespace {

// Decodes the literals as UTF-8. The messages and field texts below hold accented letters, a curly
// apostrophe and the euro sign; read byte by byte, each of these would become several characters
// and the comparisons would fail.
QString u(const char *s) { return QString::fromUtf8(s); }

// A filled line for the check alone: its amounts as the totals give them.
void linea(DatiFattura &d, int n, const char *netto, const char *iva, const char *esenz = "")
{
    // Quantity 1,00 makes the net also the unit price and the line total, so the amounts of the
    // line agree with one another. The summary takes its sums from txtImponibile, which is why
    // other tests change that field alone.
    Imposta(d, NomeNumerato("txtQuant", n), u("1,00"));
    Imposta(d, NomeNumerato("txtPrezzoUni", n), u(netto));
    Imposta(d, NomeNumerato("txtDescBene", n), u("Voce"));
    Imposta(d, NomeNumerato("txtImponibile", n), u(netto));
    Imposta(d, NomeNumerato("txtPrezzoTot", n), u(netto));
    // Either text may be empty. A rate puts the line in a rate row, an empty rate with a natura in
    // that natura's row; given both, the rate decides.
    Imposta(d, NomeNumerato("txtPercIva", n), u(iva));
    Imposta(d, NomeNumerato("txtEsenz", n), u(esenz));
}

// The natura rows follow the kRigheAliquota rate rows, in the order of CodiciNatura(). Pass a code
// of that table, spelled the same: for another one indexOf gives -1, and the result would be the
// last rate row.
int riga(const char *natura) { return kRigheAliquota + int(CodiciNatura().indexOf(u(natura))); }

} // namespace

TEST(ControlloFattura, EachLineGoesToOneRowAndTheRowsRecordTheirLines)
{
    DatiFattura d = DatiFatturaValida();
    linea(d, 2, "50,00", "", "N2.1");
    // A rate and a natura: the rate row alone.
    linea(d, 3, "10,00", "10,00", "N4");
    linea(d, 5, "0,10", "22,00");
    linea(d, 7, "0,20", "", "N2.1");
    // The engine must give the same rows and totals for both commands. That the data check does
    // not show two of the totals is a matter of the form, tested further down.
    for (ComandoControllo c : {ComandoControllo::ControlloDati, ComandoControllo::Riepilogo}) {
        const EsitoControllo e = ControllaFattura(d, c);
        // The streamed text is evaluated only when the assertion fails, that is when fallo holds a
        // value, so the dereference is not reached on a passing run.
        ASSERT_FALSE(e.fallo) << e.fallo->messaggio.toStdString();
        EXPECT_EQ(e.linee, (std::vector<int>{1, 2, 3, 5, 7}));
        EXPECT_EQ(e.righe[0].linee, (std::vector<int>{1, 5}));
        EXPECT_EQ(e.righe[1].linee, (std::vector<int>{3}));
        EXPECT_TRUE(e.righe[2].linee.empty());
        EXPECT_EQ(e.righe[riga("N2.1")].linee, (std::vector<int>{2, 7}));
        EXPECT_TRUE(e.righe[riga("N4")].linee.empty());
        EXPECT_EQ(e.righe[0].imponibile, u("100,10"));
        EXPECT_EQ(e.righe[0].imposta, u("22,02"));
        EXPECT_EQ(e.righe[1].imponibile, u("10,00"));
        EXPECT_EQ(e.righe[1].imposta, u("1,00"));
        EXPECT_EQ(e.righe[riga("N2.1")].imponibile, u("50,20"));
        EXPECT_EQ(e.righe[riga("N4")].imponibile, QString());
        // Each line counted once in the totals.
        EXPECT_EQ(e.totImponibile, u("160,30"));
        EXPECT_EQ(e.totImposta, u("23,02"));
    }
}

TEST(ControlloFattura, EqualConfiguredRatesCountALineOnce)
{
    DatiFattura d = DatiFatturaValida();
    Imposta(d, u("memIva02"), u(" 22,00 "));
    const EsitoControllo e = ControllaFattura(d, ComandoControllo::Riepilogo);
    ASSERT_FALSE(e.fallo);
    EXPECT_EQ(e.righe[0].linee, (std::vector<int>{1}));
    EXPECT_TRUE(e.righe[1].linee.empty());
    EXPECT_EQ(e.righe[1].imponibile, QString());
    EXPECT_EQ(e.totImponibile, u("100,00"));
}

TEST(ControlloFattura, RatesAndNaturesOutsideTheTablesAreRefused)
{
    struct {
        const char *iva, *esenz, *configurata, *campo;
    } casi[] = {
        {"22", "", "22,00", "txtPercIva02"},
        {"21,00", "", "22,00", "txtPercIva02"},
        {"0", "", "0", "txtPercIva02"},
        {"0,00", "", "0,00", "txtPercIva02"},
        {"100,50", "", "100,50", "txtPercIva02"},
        {"", "N2", "22,00", "txtEsenz02"},
        {"", "n2.1", "22,00", "txtEsenz02"},
    };
    for (const auto &c : casi) {
        DatiFattura d = DatiFatturaValida();
        // The rate must be configured before the run, since "0" or "100,50" missing from the
        // configured rates would be refused for that reason and the limits would go untested.
        Imposta(d, u("memIva03"), u(c.configurata));
        linea(d, 2, "10,00", c.iva, c.esenz);
        const EsitoControllo e = ControllaFattura(d, ComandoControllo::ControlloDati);
        ASSERT_TRUE(e.fallo) << c.iva << c.esenz;
        EXPECT_EQ(e.fallo->campo, u(c.campo)) << c.iva << c.esenz;
        // Section 3 holds the lines, and the failure carries the line number as well, so that the
        // form can open the right page and focus the field.
        EXPECT_EQ(e.fallo->sezione, 3);
        EXPECT_EQ(e.fallo->linea, 2);
        EXPECT_FALSE(e.completo);
        // Line 1 stays in its row, unrounded, as the run left it.
        EXPECT_EQ(e.righe[0].imponibile, u("100,00"));
    }
    // A configured rate that is 100 at most passes.
    DatiFattura d = DatiFatturaValida();
    Imposta(d, u("memIva03"), u("4,00"));
    linea(d, 2, "10,00", "4,00");
    EXPECT_FALSE(ControllaFattura(d, ComandoControllo::ControlloDati).fallo);
}

TEST(ControlloFattura, SummaryRoundingAndAmountForm)
{
    // Net of a one-line row and its rate ("" for natura N1): the cells at the
    // end, and the amounts of the XML file.
    struct {
        // The two cells leave a zero blank, while the XML amounts spell it 0,00: a net of 0,02 at
        // 22 % has a tax of 0,0044, hence "" and "0,00". For 1,067 the tax is 0,23474, so 0,23;
        // taken from the rounded 1,07 it would be 0,2354 and read 0,24.
        const char *netto, *iva, *imponibile, *imposta, *imponibileXml, *impostaXml;
    } casi[] = {
        {"100,00", "22,00", "100,00", "22,00", "100,00", "22,00"},
        {"100", "22,00", "100,00", "22,00", "100,00", "22,00"},
        {"100,3", "22,00", "100,30", "22,07", "100,30", "22,07"},
        {"12,5", "22,00", "12,50", "2,75", "12,50", "2,75"},
        {"45,5", "22,00", "45,50", "10,01", "45,50", "10,01"},
        {"81,97", "22,00", "81,97", "18,03", "81,97", "18,03"},
        // The tax from the net before its rounding.
        {"1,067", "22,00", "1,07", "0,23", "1,07", "0,23"},
        {"0,5", "10,00", "0,50", "0,05", "0,50", "0,05"},
        {"11,25", "10,00", "11,25", "1,13", "11,25", "1,13"},
        {"26,75", "10,00", "26,75", "2,67", "26,75", "2,67"},
        {"0,02", "22,00", "0,02", "", "0,02", "0,00"},
        {"0,004", "22,00", "", "", "0,00", "0,00"},
        {"-100", "22,00", "-100,00", "-22,00", "-100,00", "-22,00"},
        {"250", "", "250,00", "", "250,00", "0,00"},
        {"7,5", "", "7,50", "", "7,50", "0,00"},
        {"12,345", "", "12,35", "", "12,35", "0,00"},
        {"1,005", "", "1,00", "", "1,00", "0,00"},
        {"5,555", "", "5,55", "", "5,55", "0,00"},
        {"0,001", "", "", "", "0,00", "0,00"},
        {"19,999", "", "20,00", "", "20,00", "0,00"},
        {"0,125", "", "0,13", "", "0,13", "0,00"},
        // Negative amounts go to the nearest cent, a half away from zero.
        {"-0,125", "", "-0,13", "", "-0,13", "0,00"},
        {"-5,5", "", "-5,50", "", "-5,50", "0,00"},
    };
    // Half cents follow the binary value of the amount. 0,125 is exact and goes up to 0,13, but
    // the double nearest to 1,005 lies just below the half and gives 1,00; likewise 2,675, the tax
    // on 26,75 at 10 %, gives 2,67. Decimal rounding would change these results.
    for (const auto &c : casi) {
        DatiFattura d = DatiFatturaValida();
        // An empty rate text marks a natura case.
        const bool natura = !*c.iva;
        Imposta(d, u("memIva01"), natura ? u("22,00") : u(c.iva));
        // One of rate and natura is filled and the other emptied. A rate left over from the valid
        // invoice would win over N1 and draw the line into a rate row.
        Imposta(d, u("txtPercIva01"), natura ? QString() : u(c.iva));
        Imposta(d, u("txtEsenz01"), natura ? u("N1") : QString());
        Imposta(d, u("txtImponibile01"), u(c.netto));
        const EsitoControllo e = ControllaFattura(d, ComandoControllo::Riepilogo);
        ASSERT_FALSE(e.fallo) << c.netto;
        const RigaRiepilogo &r = e.righe[natura ? riga("N1") : 0];
        EXPECT_EQ(r.imponibile, u(c.imponibile)) << c.netto << " " << c.iva;
        EXPECT_EQ(r.imposta, u(c.imposta)) << c.netto << " " << c.iva;
        EXPECT_EQ(r.imponibileImporto, u(c.imponibileXml)) << c.netto;
        EXPECT_EQ(r.impostaImporto, u(c.impostaXml)) << c.netto;
        EXPECT_EQ(r.linee, std::vector<int>{1});
    }
    // The totals are rounded once from the unrounded sums: two rows of 0,125.
    DatiFattura d = DatiFatturaValida();
    Imposta(d, u("txtImponibile01"), u("0,125"));
    linea(d, 2, "0,125", "", "N1");
    const EsitoControllo e = ControllaFattura(d, ComandoControllo::Riepilogo);
    EXPECT_EQ(e.righe[0].imponibile, u("0,13"));
    EXPECT_EQ(e.righe[riga("N1")].imponibile, u("0,13"));
    // 0,125 + 0,125 = 0,25, whereas adding the two cells would give 0,26. The tax comes from row 0
    // alone: 22 % of 0,125 is 0,0275, rounded to 0,03.
    EXPECT_EQ(e.totImponibile, u("0,25"));
    // A zero total reads 0,00.
    EXPECT_EQ(e.totImposta, u("0,03"));
}

TEST(ControlloFattura, RawSumsUntilTheCompletion)
{
    // Lines 1 to 3 at 22 %, 2 and 3 after line 1 summed in the general format;
    // line 4 fails: the summary stays as it was, uncompleted.
    DatiFattura d = DatiFatturaValida();
    // The sums run 100,00, then 100,1, then 100,3. The missing second decimal shows that the cell
    // still holds the running sum and not the rounded amount.
    linea(d, 2, "0,10", "22,00");
    linea(d, 3, "0,20", "22,00");
    linea(d, 4, "5,00", "22,00");
    // Set after linea, which writes "Voce" in this field. A description of blanks counts as
    // missing.
    Imposta(d, u("txtDescBene04"), u(" "));
    const EsitoControllo e = ControllaFattura(d, ComandoControllo::Riepilogo);
    ASSERT_TRUE(e.fallo);
    EXPECT_EQ(e.fallo->campo, u("txtDescBene04"));
    EXPECT_EQ(e.righe[0].imponibile, u("100,3"));
    EXPECT_EQ(e.righe[0].imposta, QString());
    EXPECT_EQ(e.totImponibile, u("---"));
    EXPECT_FALSE(e.completo);
}

TEST(ControlloFattura, ANetThatIsNoNumberIsAnErrorNotAFailedCheck)
{
    DatiFattura d = DatiFatturaValida();
    linea(d, 2, "10,00", "22,00");
    // The second character is the letter O, not a zero. It replaces the valid net that linea has
    // just written.
    Imposta(d, u("txtImponibile02"), u("1O,00"));
    const EsitoControllo e = ControllaFattura(d, ComandoControllo::ControlloDati);
    ASSERT_TRUE(e.fallo);
    // errore tells a text that cannot be converted from a check that found something wrong. The
    // form follows it: such a failure appears as an "error" box, the others as a "warning".
    EXPECT_TRUE(e.fallo->errore);
    EXPECT_TRUE(e.fallo->messaggio.contains(u("1O,00")));
    EXPECT_TRUE(e.fallo->messaggio.startsWith(u("Attenzione: ")));
    EXPECT_FALSE(e.completo);
}

// ---- the two commands of the form --------------------------------------------

namespace {

// Drives the real form. A test calls prepara, spoils or changes some field, calls premi and then
// looks at the recorded message boxes, the section, the focus and the summary. The same datiXml
// must go to prepara and premi, as it picks both the section and the command.
class ControlloFormTest : public FormFatturaTest {
public:
    // Fills the invoice and shows the section the command is pressed from.
    void prepara(bool datiXml)
    {
        // The form lives as long as the test, which often prepares it several times. The filling
        // therefore has to undo what an earlier round changed; a field it leaves alone would carry
        // over into the next round.
        CompilaFattura(f());
        if (datiXml)
            f()->btnSezioneBlu_05Click();
        else
            f()->btnSezioneBlu_04Click();
        // Messages from the filling or from the change of section are dropped, so that the boxes
        // counted later come from the command alone.
        ui().clear();
    }
    void premi(bool datiXml)
    {
        // The handler is called directly, so the command runs whatever the state of its button.
        if (datiXml)
            f()->btnControlloDatiClick();
        else
            f()->btnRiepilogoClick();
    }
    void lineaForm(int n, const char *iva, const char *desc = "Voce", const char *esenz = "")
    {
        // The amounts are not set here: the form works them out from quantity and price. A line
        // filled this way has a net of 1,00 x 10,00 = 10,00, which the recalculation test relies
        // on.
        LineaFattura &l = f()->Linea(n);
        l.txtQuant->setText(u("1,00"));
        l.txtPrezzoUni->setText(u("10,00"));
        l.txtDescBene->setText(u(desc));
        // The rate is an editable combo box and goes through SetControlText; the other fields are
        // plain line edits.
        SetControlText(l.txtPercIva, u(iva));
        l.txtEsenz->setText(u(esenz));
    }
    QLineEdit *edit(const char *nome) { return f()->findChild<QLineEdit *>(u(nome)); }
};

using Cambio = std::function<void(ControlloFormTest &, TfrmFattureXML *)>;

// One change to a valid invoice and what both commands must then do: the exact text of the
// message, the section and page to open, and the object name of the control that gets the focus.
struct Caso {
    const char *nome;
    Cambio cambia;
    const char *messaggio;
    int sezione; // 0: the section of the command stays
    int pagina;  // 0: not looked at
    const char *fuoco;
};

// Looks the control up as a QWidget by object name, so that line edits and combo boxes can be set
// alike. The name must be that of an existing control of the form.
void testo(TfrmFattureXML *f, const char *campo, const char *t)
{
    SetControlText(f->findChild<QWidget *>(QString::fromLatin1(campo)), QString::fromUtf8(t));
}

const char *const kRiprova = "oppure togliere il segno di spunta dalla corrispondente casella per l'inserimento nel "
                             "file XML.";

// The cases do not build on one another, since the invoice is filled anew before each. Where two
// checks apply to the same choice, the later one has a case that first satisfies the earlier one.
std::vector<Caso> Casi()
{
    // Writes two blanks and not an empty text, which shows that a field of blanks counts as
    // missing. The inner lambda copies the pointer, which stays valid because the names are string
    // literals.
    const auto vuoto = [](const char *campo) {
        return Cambio([campo](ControlloFormTest &, TfrmFattureXML *f) { testo(f, campo, "  "); });
    };
    return {
        {"tipo documento", vuoto("txtTipoDocumento"), "Attenzione: è obbligatorio indicare la tipologia di documento.",
         0, 0, "txtTipoDocumento"},
        {"divisa", vuoto("txtDivisa"),
         "Attenzione: è obbligatorio indicare il tipo di valuta utilizzata per esprimere gli importi.", 0, 0,
         "txtDivisa"},
        {"denominazione ditta", vuoto("txtDenominazioneDitta"),
         "Attenzione: è obbligatorio indicare la denominazione della Ditta emittente oppure togliere il segno di "
         "spunta dalla corrispondente casella per l'inserimento nel file XML.",
         1, 0, "txtDenominazioneDitta"},
        {"cognome ditta",
         [](ControlloFormTest &, TfrmFattureXML *f) { f->optCognomeDitta->setChecked(true); },
         "Attenzione: è obbligatorio indicare cognome e nome del titolare della Ditta emittente oppure togliere il "
         "segno di spunta dalla corrispondente casella per l'inserimento nel file XML.",
         1, 0, "txtCognomeDitta"},
        {"nome ditta accanto al cognome",
         [](ControlloFormTest &, TfrmFattureXML *f) {
             // With this option surname and name are both required, and the surname is asked for
             // first, as the case above shows. It is filled here so that the check gets as far as
             // the name.
             f->optCognomeDitta->setChecked(true);
             testo(f, "txtCognomeDitta", "Rossi");
         },
         "Attenzione: è obbligatorio indicare il nome del titolare della Ditta emittente oppure togliere il segno di "
         "spunta dalla corrispondente casella per l'inserimento nel file XML.",
         1, 0, "txtNomeDitta"},
        {"numero REA", [](ControlloFormTest &, TfrmFattureXML *f) { testo(f, "txtUfficioDitta", "MI - Milano"); },
         "Attenzione: è obbligatorio indicare il Numero REA della Ditta emittente oppure cancellare la provincia ove "
         "ha sede l'Ufficio del Registro delle Imprese.",
         1, 0, "txtNumeroREADitta"},
        {"stato liquidazione",
         [](ControlloFormTest &, TfrmFattureXML *f) {
             // A chosen office makes the REA number compulsory and then the state of liquidation.
             // Office and number are both given here, to get past the check of the previous case.
             testo(f, "txtUfficioDitta", "MI - Milano");
             testo(f, "txtNumeroREADitta", "MI-123456");
         },
         "Attenzione: è obbligatorio indicare lo Stato di Liquidazione della Ditta emittente oppure cancellare la "
         "provincia ove ha sede l'Ufficio del Registro delle Imprese.",
         1, 0, "txtStatoLiquidazioneDitta"},
        {"partita IVA o codice fiscale del cliente", vuoto("txtIdCodiceCliente"),
         "Attenzione: è obbligatorio indicare la partita IVA e/o il codice fiscale del cliente.", 2, 0,
         "txtIdCodiceCliente"},
        {"PEC vuota",
         [](ControlloFormTest &, TfrmFattureXML *f) { f->chkPecDest->setChecked(true), f->chkCodiceDest->setChecked(false); },
         "Attenzione: è obbligatorio indicare l'indirizzo della PEC del cliente oppure togliere il segno di spunta "
         "dalla corrispondente casella per l'inserimento nel file XML.",
         2, 0, "txtPecDest"},
        {"nazione cliente", vuoto("txtNazioneCliente"),
         "Attenzione: è obbligatorio indicare la nazione in cui risiede il cliente.", 2, 0, "txtNazioneCliente"},
        {"nome cliente accanto al cognome",
         [](ControlloFormTest &, TfrmFattureXML *f) {
             // The customer is switched from company name to surname, and the surname is filled,
             // so that the missing name is the first thing the check meets.
             f->chkCognomeCliente->setChecked(true), f->chkDenominazioneCliente->setChecked(false);
             testo(f, "txtCognomeCliente", "Bianchi");
         },
         "Attenzione: è obbligatorio indicare il nome del cliente oppure togliere il segno di spunta dalla "
         "corrispondente casella per l'inserimento nel file XML.",
         2, 0, "txtNomeCliente"},
        {"telefono corto", [](ControlloFormTest &, TfrmFattureXML *f) { testo(f, "txtTelefonoDitta", "1234"); },
         "Attenzione: il numero di telefono della Ditta emittente deve essere composto da almeno 5 caratteri.", 1, 0,
         "txtTelefonoDitta"},
        {"e-mail ditta", [](ControlloFormTest &, TfrmFattureXML *f) { testo(f, "txtEmailDitta", "info.trivanta.it"); },
         "Attenzione: l'indirizzo e-mail della Ditta emittente non è corretto (nome@dominio).", 1, 0, "txtEmailDitta"},
        {"capitale sociale non normalizzato",
         [](ControlloFormTest &, TfrmFattureXML *f) { testo(f, "txtCapitaleSociale", "10000"); },
         "Attenzione: il valore \"10000\" del campo evidenziato deve essere indicato nella forma \"10000,00\".", 1, 0,
         "txtCapitaleSociale"},
        {"codice destinatario", [](ControlloFormTest &, TfrmFattureXML *f) { testo(f, "txtCodiceDest", "ABC12"); },
         "Attenzione: il Codice Destinatario del cliente deve essere composto da 7 lettere maiuscole o cifre.", 2, 0,
         "txtCodiceDest"},
        {"PEC senza dominio",
         [](ControlloFormTest &, TfrmFattureXML *f) {
             // Delivery by PEC in place of the recipient code. The address has text before and
             // after the @, but its domain has no dot, which is enough to refuse it.
             f->chkPecDest->setChecked(true), f->chkCodiceDest->setChecked(false);
             testo(f, "txtPecDest", "cliente@pec");
         },
         "Attenzione: l'indirizzo della PEC del cliente non è corretto (nome@dominio).", 2, 0, "txtPecDest"},
        {"CAP cliente", [](ControlloFormTest &, TfrmFattureXML *f) { testo(f, "txtCapCliente", "0010"); },
         "Attenzione: il CAP del cliente deve essere composto da 5 cifre.", 2, 0, "txtCapCliente"},
        {"provincia cliente", [](ControlloFormTest &, TfrmFattureXML *f) { testo(f, "txtProvCliente", "R1"); },
         "Attenzione: la provincia del cliente deve essere indicata con la sigla di 2 lettere maiuscole.", 2, 0,
         "txtProvCliente"},
        {"codice fiscale cliente", [](ControlloFormTest &, TfrmFattureXML *f) { testo(f, "txtCodFiscCliente", "ABC123"); },
         "Attenzione: il codice fiscale del cliente deve essere composto da 11 a 16 lettere maiuscole o cifre.", 2, 0,
         "txtCodFiscCliente"},
        {"carattere fuori Latin-1",
         [](ControlloFormTest &, TfrmFattureXML *f) { testo(f, "txtIndirizzoCliente", "Via dell’Orto 3"); },
         "Attenzione: il campo evidenziato contiene il carattere \"’\", che non può essere inserito nel file XML.", 2,
         0, "txtIndirizzoCliente"},
        {"prima linea",
         [](ControlloFormTest &, TfrmFattureXML *f) {
             testo(f, "txtQuant01", "");
             testo(f, "txtPrezzoUni01", "");
         },
         "Attenzione: è obbligatorio compilare la prima linea relativa ai beni e servizi forniti.", 3, 1, "txtQuant01"},
        {"natura della linea 11", [](ControlloFormTest &t, TfrmFattureXML *) { t.lineaForm(11, ""); },
         "Attenzione: è obbligatorio indicare la natura della non imponibilità per i beni e servizi a cui non si "
         "applica l'IVA.",
         3, 2, "txtEsenz11"},
        {"descrizione della linea 45", [](ControlloFormTest &t, TfrmFattureXML *) { t.lineaForm(45, "22,00", " "); },
         "Attenzione: è obbligatorio indicare la descrizione del bene o servizio fornito.", 3, 5, "txtDescBene45"},
        {"aliquota non impostata", [](ControlloFormTest &t, TfrmFattureXML *) { t.lineaForm(3, "22"); },
         "Attenzione: l'aliquota IVA \"22\" della linea 3 non è una delle aliquote IVA impostate per le fatture.", 3, 1,
         "txtPercIva03"},
        {"natura non ammessa", [](ControlloFormTest &t, TfrmFattureXML *) { t.lineaForm(12, "", "Voce", "N2"); },
         "Attenzione: il codice natura \"N2\" della linea 12 non è ammesso: sceglierne uno dalla tabella delle nature "
         "IVA.",
         3, 2, "txtEsenz12"},
        {"prezzo importato", [](ControlloFormTest &, TfrmFattureXML *f) { testo(f, "txtPrezzoUni01", "100"); },
         "Attenzione: il valore \"100\" del campo evidenziato deve essere indicato nella forma \"100,00\".", 3, 1,
         "txtPrezzoUni01"},
        {"sconto oltre 100", [](ControlloFormTest &, TfrmFattureXML *f) { testo(f, "txtPercSconto01", "150,00"); },
         "Attenzione: la percentuale di sconto della linea 1 deve essere compresa tra 0 e 100.", 3, 1,
         "txtPercSconto01"},
        {"euro nella descrizione", [](ControlloFormTest &t, TfrmFattureXML *) { t.lineaForm(21, "10,00", "Pieno 50€"); },
         "Attenzione: il campo evidenziato contiene il carattere \"€\", che non può essere inserito nel file XML.", 3,
         3, "txtDescBene21"},
        {"causale", [](ControlloFormTest &, TfrmFattureXML *f) { testo(f, "txtCausale", "Noleggio d’auto"); },
         "Attenzione: il campo evidenziato contiene il carattere \"’\", che non può essere inserito nel file XML.", 6,
         0, "txtCausale"},
        {"data DDT", [](ControlloFormTest &, TfrmFattureXML *f) { testo(f, "txtDataDDT", "31/02/2024"); },
         "Attenzione: la data del documento di trasporto non è valida (gg/mm/aaaa).", 6, 0, "txtDataDDT"},
        {"riferimento normativo", [](ControlloFormTest &, TfrmFattureXML *f) { testo(f, "RepRife0N21", "Art. 10 €"); },
         "Attenzione: il campo evidenziato contiene il carattere \"€\", che non può essere inserito nel file XML.", 4,
         0, "RepRife0N21"},
    };
}

} // namespace

TEST_F(ControlloFormTest, EachCheckStopsBothCommandsWithItsMessageSectionPageAndFocus)
{
    // Both commands must stop at each case in the same way, apart from the section that stays open
    // when the case names none.
    for (bool datiXml : {true, false}) {
        for (const Caso &c : Casi()) {
            SCOPED_TRACE(std::string(c.nome) + (datiXml ? " (controllo dati)" : " (riepilogo)"));
            prepara(datiXml);
            // The lines section left on another page.
            f()->MostraPaginaLinee(4);
            c.cambia(*this, f());
            premi(datiXml);
            // One box and no more: the command stops at the first thing it finds. The assertion
            // also protects the accesses to shown[0] below, and ends the whole test if it fails.
            ASSERT_EQ(ui().shown.size(), 1u);
            EXPECT_EQ(ui().shown[0].kind, u("warning"));
            EXPECT_EQ(ui().shown[0].text, u(c.messaggio));
            EXPECT_EQ(ui().shown[0].buttons, unsigned(mbOK | mbCancel));
            // Reads as c.sezione if it is not 0, otherwise 5 for the data check and 4 for the
            // recalculation.
            EXPECT_EQ(f()->SezioneCorrente(), c.sezione ? c.sezione : datiXml ? 5 : 4);
            if (c.pagina) {
                EXPECT_EQ(f()->PaginaCorrente(), c.pagina);
            }
            EXPECT_EQ(fuoco(), u(c.fuoco));
            EXPECT_FALSE(f()->btnCreaXML->isEnabled());
            // After a stopped run the dashes are in place of the total, so that no earlier amount
            // is taken for the current one.
            EXPECT_EQ(f()->txtTotImponibile->text(), u("---"));
        }
    }
}

TEST_F(ControlloFormTest, TheCommandsDifferInTransmitterChecksNoticeReleaseAndTotals)
{
    // The transmitter checks belong to the data check alone.
    const struct {
        // One text is a character short of the five required, the other has ten digits, too few
        // for a tax code.
        const char *campo, *testo, *messaggio;
    } trasmittente[] = {
        {"txtCodFiscTra", "0123456789", "Attenzione: il codice fiscale del soggetto trasmittente non è corretto."},
        {"txtProgressivo", "1234", "Attenzione: il Progressivo invio deve essere composto da 5 caratteri alfanumerici."},
    };
    for (const auto &t : trasmittente) {
        // The invoice is filled again for each half of the round, as the wrong text of the round
        // before must be gone.
        prepara(true);
        testo(f(), t.campo, t.testo);
        premi(true);
        EXPECT_EQ(ui().texts(u("warning")), QStringList{u(t.messaggio)});
        EXPECT_EQ(fuoco(), u(t.campo));
        EXPECT_EQ(f()->SezioneCorrente(), 5);
        // The summary is complete by then.
        EXPECT_EQ(f()->repImponibile[0]->text(), u("100,00"));
        EXPECT_FALSE(f()->btnCreaXML->isEnabled());

        prepara(false);
        testo(f(), t.campo, t.testo);
        premi(false);
        // The same wrong text goes unnoticed here, since the recalculation skips these two checks.
        EXPECT_TRUE(ui().shown.empty());
    }

    // The data check: its notice, the release, the summary without its totals.
    prepara(true);
    // The recalculations above have written totals on this same form. With the dashes put back,
    // finding them again at the end proves that the data check did not write this field.
    f()->txtTotImponibile->setText(u("---"));
    premi(true);
    ASSERT_EQ(ui().shown.size(), 1u);
    EXPECT_EQ(ui().shown[0].kind, u("information"));
    // The breaks are "\n\r" twice, in this order, and are compared character by character.
    EXPECT_EQ(ui().shown[0].text, u("Controllo dati completato con successo.\n\r\n\rE' ora possibile creare il file XML."));
    EXPECT_EQ(ui().shown[0].buttons, unsigned(mbOK | mbCancel));
    EXPECT_TRUE(f()->btnCreaXML->isEnabled());
    // The total of the document, 100,00 + 22,00, is shown by both commands; the total of the nets
    // remains for the recalculation.
    EXPECT_EQ(f()->txtTotDocumento->text(), u("122,00"));
    EXPECT_EQ(f()->repIva[0]->text(), u("22,00"));
    EXPECT_EQ(f()->repImponibile[0]->text(), u("100,00"));
    EXPECT_EQ(f()->repImposta[0]->text(), u("22,00"));
    EXPECT_EQ(f()->txtTotImponibile->text(), u("---"));
    EXPECT_FALSE(f()->Timer1->isActive());
    // isVisibleTo asks if the icon would appear were the panel shown, so the answer does not
    // depend on the section that is open.
    EXPECT_TRUE(f()->icoControlloDati->isVisibleTo(f()->panSezione[3]));

    // The recalculation: no message, no release, its two totals.
    prepara(false);
    // Opening section 4 starts the timer, and running the command stops it, as checked after
    // premi.
    EXPECT_TRUE(f()->Timer1->isActive());
    // A natura line of 10,00 without tax: the nets become 110,00, the tax stays 22,00 and the
    // document comes to 132,00.
    lineaForm(2, "", "Esente", "N2.1");
    premi(false);
    EXPECT_TRUE(ui().shown.empty());
    EXPECT_FALSE(f()->btnCreaXML->isEnabled());
    EXPECT_FALSE(f()->Timer1->isActive());
    EXPECT_EQ(f()->SezioneCorrente(), 4);
    EXPECT_EQ(f()->txtTotImponibile->text(), u("110,00"));
    EXPECT_EQ(f()->txtTotImposta->text(), u("22,00"));
    EXPECT_EQ(f()->txtTotDocumento->text(), u("132,00"));
    EXPECT_EQ(f()->repImponibileNatura[1]->text(), u("10,00"));
    EXPECT_EQ(f()->repIva[1]->text(), u("10,00"));
    EXPECT_EQ(f()->repImponibile[1]->text(), QString());
}

TEST_F(ControlloFormTest, PecDeliveryWritesTheSevenZerosEvenWhenALaterCheckFails)
{
    for (bool datiXml : {true, false}) {
        prepara(datiXml);
        // With delivery by PEC and the code unticked, the command itself fills in the code field
        // with zeros.
        f()->chkPecDest->setChecked(true);
        f()->chkCodiceDest->setChecked(false);
        testo(f(), "txtPecDest", "cliente@pec.example.it");
        // The missing address stops the run at a check that comes after the writing of the zeros.
        // They are not taken back when the run fails.
        testo(f(), "txtIndirizzoCliente", "");
        premi(datiXml);
        EXPECT_EQ(f()->txtCodiceDest->text(), u("0000000"));
        EXPECT_EQ(fuoco(), u("txtIndirizzoCliente"));
    }
}

TEST_F(ControlloFormTest, ANumberThatDoesNotConvertLeavesNoSummary)
{
    for (bool datiXml : {true, false}) {
        prepara(datiXml);
        // A loaded line with amounts but neither quantity nor price.
        f()->Linea(2).txtDescBene->setText(u("Voce"));
        SetControlText(f()->Linea(2).txtPercIva, u("22,00"));
        f()->Linea(2).txtImponibile->setText(u("1O,00"));
        f()->Linea(2).txtPrezzoTot->setText(u("12,20"));
        premi(datiXml);
        ASSERT_EQ(ui().shown.size(), 1u);
        EXPECT_EQ(ui().shown[0].kind, u("error"));
        EXPECT_TRUE(ui().shown[0].text.contains(u("1O,00")));
        // Unlike a failed check in the engine, which keeps the sums made so far, this error leaves
        // the shown row wholly empty, its rate included.
        for (QLineEdit *e : {f()->repImponibile[0], f()->repImposta[0], f()->repIva[0]})
            EXPECT_EQ(e->text(), QString());
        for (QLabel *l : {f()->txtTotImponibile, f()->txtTotImposta, f()->txtTotDocumento})
            EXPECT_EQ(l->text(), u("---"));
        EXPECT_FALSE(f()->btnCreaXML->isEnabled());
    }
}

TEST_F(ControlloFormTest, TheReleaseIsWithdrawnByEveryChangeAndEveryCheck)
{
    // Runs the data check and requires the release. The assertions leave only this lambda, not the
    // test, so after a failure here the lines that follow still run. Each block below must put its
    // change back before calling it again, or the check would stop.
    const auto rilascia = [this] {
        ui().clear();
        premi(true);
        ASSERT_EQ(ui().texts(u("information")).size(), 1) << ui().last().text.toStdString();
        ASSERT_TRUE(f()->btnCreaXML->isEnabled());
    };
    prepara(true);
    rilascia();
    // A failing run.
    testo(f(), "txtProgressivo", "12");
    // The change of text has already withdrawn the release; the failing run must not give it back.
    premi(true);
    EXPECT_FALSE(f()->btnCreaXML->isEnabled());
    testo(f(), "txtProgressivo", "00001");
    rilascia();
    // The recalculation.
    premi(false);
    // This run finds nothing wrong and still withdraws the release, as only the data check grants
    // it.
    EXPECT_FALSE(f()->btnCreaXML->isEnabled());
    rilascia();
    // A key typed in a line, a picker's or an import's text, a choice.
    QTest::keyClick(f()->Linea(1).txtQuant, Qt::Key_2);
    EXPECT_FALSE(f()->btnCreaXML->isEnabled());
    // The key has altered the quantity; the valid text is restored for the next run.
    testo(f(), "txtQuant01", "1,00");
    rilascia();
    f()->Linea(4).txtDescBene->setText(u("Articolo importato"));
    EXPECT_FALSE(f()->btnCreaXML->isEnabled());
    // The line is emptied again, so that the next check does not find a description standing
    // alone.
    f()->Linea(4).txtDescBene->clear();
    rilascia();
    f()->chkCodiceDest->setChecked(false);
    EXPECT_FALSE(f()->btnCreaXML->isEnabled());
    f()->chkCodiceDest->setChecked(true);
    rilascia();
    // "Nuovo".
    f()->cmdNuovoClick();
    EXPECT_FALSE(f()->btnCreaXML->isEnabled());
    // A load from the archive.
    prepara(true);
    // The save gives the archive a record for cmdPrimoClick to load. The release is obtained after
    // it, so that what withdraws it is the load and not the save.
    f()->cmdSalvaClick();
    ui().clear();
    rilascia();
    f()->cmdPrimoClick();
    EXPECT_FALSE(f()->btnCreaXML->isEnabled());
}
