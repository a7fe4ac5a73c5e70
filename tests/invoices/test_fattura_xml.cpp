// The FatturaPA file: written from the form after a passing data check, checked
// against the official schema and against the element tables.
#include "common/text/Testo.h"
#include "invoices/FatturaCompilata.h"
#include "invoices/FatturaXml.h"
#include "invoices/TestiXml.h"
#include "invoices/FormFattura.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>

namespace {

// Expected texts contain letters such as "ì" and "è", two bytes each in these sources; they must
// be decoded as UTF-8 to match what the form shows and the file holds.
QString u(const char *s) { return QString::fromUtf8(s); }

// The schema check of the shared reference data; empty when it passes.
// Skips the test where the validator or its tool is not installed.
#define VALIDA(file)                                                                                                   \
    do {                                                                                                               \
        const QString script = QStringLiteral(TRIVANTA_FATTURAPA_DIR "/validate.sh");                                  \
        if (QStringLiteral(TRIVANTA_FATTURAPA_DIR).isEmpty() || !QFileInfo::exists(script)                            \
            || QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())                                    \
            GTEST_SKIP() << "FatturaPA validator not installed";                                                       \
        QProcess p;                                                                                                    \
        p.start(QStringLiteral("sh"), {script, file});                                                                 \
        ASSERT_TRUE(p.waitForFinished(60000));                                                                         \
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();                                          \
    } while (false)

// The leaves of a document in order: "Path/Of/Element=text", the root left out.
QStringList Foglie(const QByteArray &xml)
{
    // percorso works as a stack of the open elements' names. Joined with "/" it gives the path of
    // the element that is being closed.
    QStringList foglie, percorso;
    QXmlStreamReader r(xml);
    QString testo;
    bool foglia = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            // The root is never pushed, so the test at the end element must be the same one;
            // otherwise closing the root and opening it would no longer balance.
            if (r.qualifiedName() != QStringLiteral("p:FatturaElettronica"))
                percorso << r.name().toString();
            testo.clear();
            // An element counts as a leaf until a child proves otherwise. Closing a child clears
            // the flag, so its parent adds no entry: a Sede holding only CAP 20100 gives
            // "Sede/CAP=20100" and nothing for Sede itself. An empty element gives its path with
            // nothing after "=".
            foglia = true;
        } else if (r.isCharacters()) {
            // Appended, since the reader may hand over one text in several pieces. Entities arrive
            // decoded, so the expected lists hold plain "&" and "<".
            testo += r.text();
        } else if (r.isEndElement()) {
            if (foglia)
                foglie << percorso.join(u'/') + u'=' + testo;
            foglia = false;
            if (!percorso.isEmpty() && r.qualifiedName() != QStringLiteral("p:FatturaElettronica"))
                percorso.removeLast();
        }
    }
    // The reader also reaches its end on malformed XML. The leaves read up to there are still
    // returned, and this check marks the failure.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return foglie;
}

// Carries a test through the steps the form asks for: rilascia fills the form and passes the data
// check, scrivi answers the save dialog and presses the button, and soloDialogo confirms that
// nothing else was shown. The recorded windows in ui() are shared state, so rilascia empties them
// before the check and again after it.
class FatturaXmlTest : public FormFatturaTest {
public:
    // The form filled, section 5 shown, the check passed.
    void rilascia(const std::function<void(TfrmFattureXML *)> &cambia = {},
                  const std::function<void()> &trasmittente = {})
    {
        // Refills the form on each call, so a test that loops over cases starts each from the base
        // invoice and lists only its differences.
        CompilaFattura(f());
        if (cambia)
            cambia(f());
        f()->btnSezioneBlu_05Click();
        // Runs after section 5 is shown, so a value set here, such as the progressive, is in place
        // last before the check.
        if (trasmittente)
            trasmittente();
        ui().clear();
        f()->btnControlloDatiClick();
        // A failed ASSERT leaves only this helper, not the calling test. It also requires the
        // helper to return void.
        ASSERT_EQ(ui().texts(u("information")).size(), 1) << ui().last().text.toStdString();
        ASSERT_TRUE(f()->btnCreaXML->isEnabled());
        ui().clear();
    }
    // Queues the answer before pressing the button, because the dialog is answered while the
    // handler runs. The path is returned whether or not a file was written, so callers look at the
    // file itself.
    QString scrivi(const QString &nome = u("fattura.xml"))
    {
        const QString file = path(nome);
        ui().fileAnswers.push_back(file);
        f()->btnCreaXMLClick();
        return file;
    }
    // The save dialog and no message.
    bool soloDialogo()
    {
        for (const ShownItem &i : ui().shown)
            if (i.kind != u("save")) {
                // Puts the unexpected message in the log; the false result alone would not tell
                // which one appeared.
                ADD_FAILURE() << i.kind.toStdString() << ": " << i.text.toStdString();
                return false;
            }
        // None would mean that the dialog was not reached, two that it was asked twice.
        return ui().shown.size() == 1;
    }
    // Finds the control by its object name, which must match exactly, as findChild gives null for
    // an unknown one. The name is plain ASCII, while the text may hold accented letters.
    void testo(const char *campo, const char *t)
    {
        SetControlText(f()->findChild<QWidget *>(QString::fromLatin1(campo)), u(t));
    }
};

// Sets only what a user types, with decimal commas. Line totals and summaries are left to the
// form: 2,00 at 50,00 less 10,00 percent must come out as 90.00. Empty arguments are written too,
// so nothing of an earlier filling stays in those fields. The calls below give either a rate or an
// exemption code, not both.
void linea(TfrmFattureXML *f, int n, const char *quant, const char *prezzo, const char *sconto, const char *iva,
           const char *esenz, const char *desc = "Voce")
{
    LineaFattura &l = f->Linea(n);
    l.txtQuant->setText(u(quant));
    l.txtPrezzoUni->setText(u(prezzo));
    l.txtPercSconto->setText(u(sconto));
    l.txtDescBene->setText(u(desc));
    SetControlText(l.txtPercIva, u(iva));
    l.txtEsenz->setText(u(esenz));
}

} // namespace

// Compares the complete list of leaves, so an extra element fails as much as a missing or
// misplaced one. That also covers optional elements left empty in the form, such as the client's
// Provincia or the Contatti block, which must not appear at all.
TEST_F(FatturaXmlTest, TheBaseInvoiceElementByElement)
{
    rilascia();
    const QString file = scrivi();
    EXPECT_TRUE(soloDialogo());
    // The proposed name joins the transmitter's country and code with the progressive: IT,
    // 01234567890 and 00001.
    EXPECT_EQ(ui().proposedNames, QStringList{u("IT01234567890_00001.xml")});
    const QByteArray xml = ReadBytes(file);
    // Pins the declaration, the namespaces and the version attribute as bytes, because the leaf
    // list leaves out the root and its attributes.
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><p:FatturaElettronica "
                               "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" "
                               "xmlns:p=\"http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2\" "
                               "versione=\"FPR12\"><FatturaElettronicaHeader>"))
        << xml.left(300).toStdString();
    EXPECT_TRUE(xml.endsWith("</FatturaElettronicaBody></p:FatturaElettronica>"));
    // The whole document is one line, without a break between elements or at the end.
    EXPECT_FALSE(xml.contains('\n'));
    EXPECT_FALSE(xml.contains('\r'));
    EXPECT_EQ(f()->lblNumVoce->text(), u("1"));
    const QStringList attese = {
        "FatturaElettronicaHeader/DatiTrasmissione/IdTrasmittente/IdPaese=IT",
        "FatturaElettronicaHeader/DatiTrasmissione/IdTrasmittente/IdCodice=01234567890",
        "FatturaElettronicaHeader/DatiTrasmissione/ProgressivoInvio=00001",
        "FatturaElettronicaHeader/DatiTrasmissione/FormatoTrasmissione=FPR12",
        "FatturaElettronicaHeader/DatiTrasmissione/CodiceDestinatario=ABC1234",
        "FatturaElettronicaHeader/CedentePrestatore/DatiAnagrafici/IdFiscaleIVA/IdPaese=IT",
        "FatturaElettronicaHeader/CedentePrestatore/DatiAnagrafici/IdFiscaleIVA/IdCodice=01234567890",
        "FatturaElettronicaHeader/CedentePrestatore/DatiAnagrafici/CodiceFiscale=01234567890",
        "FatturaElettronicaHeader/CedentePrestatore/DatiAnagrafici/Anagrafica/Denominazione=Trivanta Noleggi S.r.l.",
        "FatturaElettronicaHeader/CedentePrestatore/DatiAnagrafici/RegimeFiscale=RF01",
        "FatturaElettronicaHeader/CedentePrestatore/Sede/Indirizzo=Via Roma 1",
        "FatturaElettronicaHeader/CedentePrestatore/Sede/CAP=20100",
        "FatturaElettronicaHeader/CedentePrestatore/Sede/Comune=Milano",
        "FatturaElettronicaHeader/CedentePrestatore/Sede/Provincia=MI",
        "FatturaElettronicaHeader/CedentePrestatore/Sede/Nazione=IT",
        "FatturaElettronicaHeader/CessionarioCommittente/DatiAnagrafici/IdFiscaleIVA/IdPaese=IT",
        "FatturaElettronicaHeader/CessionarioCommittente/DatiAnagrafici/IdFiscaleIVA/IdCodice=09876543210",
        "FatturaElettronicaHeader/CessionarioCommittente/DatiAnagrafici/Anagrafica/Denominazione=Cliente S.p.A.",
        "FatturaElettronicaHeader/CessionarioCommittente/Sede/Indirizzo=Via Verdi 2",
        "FatturaElettronicaHeader/CessionarioCommittente/Sede/CAP=00100",
        "FatturaElettronicaHeader/CessionarioCommittente/Sede/Comune=Roma",
        "FatturaElettronicaHeader/CessionarioCommittente/Sede/Nazione=IT",
        "FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/TipoDocumento=TD01",
        "FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/Divisa=EUR",
        "FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/Data=2024-03-05",
        "FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/Numero=00001",
        "FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/ImportoTotaleDocumento=122.00",
        "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/NumeroLinea=1",
        "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/Descrizione=Noleggio auto",
        "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/Quantita=1.00",
        "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/PrezzoUnitario=100.00",
        "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/PrezzoTotale=100.00",
        "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/AliquotaIVA=22.00",
        "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/AliquotaIVA=22.00",
        "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/ImponibileImporto=100.00",
        "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/Imposta=22.00",
    };
    // The amounts agree with one another: 1.00 at 100.00 gives 100.00, 22 percent of it is 22.00,
    // and the document total is 122.00.
    EXPECT_EQ(Foglie(xml), attese);
    // Kept last, since the macro leaves the test when the validator is not installed; the
    // comparisons above run in either case.
    VALIDA(file);
}

TEST_F(FatturaXmlTest, ATableOfInvoicesAllPassTheSchema)
{
    using Cambio = std::function<void(FatturaXmlTest &, TfrmFattureXML *)>;
    // 28 times 9 characters make 252, cut to 250. The file splits the text into elements of 200
    // and 50 characters. The first ends in "No" and the second in "Noleggi", so no blank falls at
    // a cut where trimming could change the result.
    const QString causale = QString(u("Noleggio ")).repeated(28).left(250);
    // One row of the table: a change made to the base invoice and what it must do to the file.
    // Leaves not named in either list are not checked by the row itself, though the schema check
    // still covers them.
    struct Caso {
        const char *nome;
        Cambio cambia;
        QStringList presenti; // leaves that must be there, in this order
        QStringList assenti;  // leaf paths (before "=") that must not
        int righe = 1;        // the lines written, as lblNumVoce counts them
    } casi[] = {
        {"REA, contatti, ditta per cognome, cliente per PEC",
         [](FatturaXmlTest &t, TfrmFattureXML *f) {
             // The field holds a code with its description, and only the code "MI" reaches the
             // file. The REA number next to it is written whole, prefix included.
             t.testo("txtUfficioDitta", "MI - Milano");
             t.testo("txtNumeroREADitta", "MI-123456");
             t.testo("txtCapitaleSociale", "10000,00");
             t.testo("txtSocioUnico", "SU - Socio unico");
             t.testo("txtStatoLiquidazioneDitta", "LN - La società NON è in stato di liquidazione");
             t.testo("txtTelefonoDitta", "0212345678");
             t.testo("txtEmailDitta", "info@trivanta.it");
             // With this option the company is written as Nome and Cognome, and its Denominazione
             // must be gone.
             f->optCognomeDitta->setChecked(true);
             t.testo("txtNomeDitta", "Mario");
             t.testo("txtCognomeDitta", "Rossi");
             // With the certified mail address in place of a recipient code, CodiceDestinatario is
             // still written, as seven zeros, and the address follows in PECDestinatario.
             f->chkPecDest->setChecked(true);
             f->chkCodiceDest->setChecked(false);
             t.testo("txtPecDest", "cliente@pec.example.it");
             t.testo("txtProvCliente", "RM");
         },
         {"FatturaElettronicaHeader/DatiTrasmissione/CodiceDestinatario=0000000",
          "FatturaElettronicaHeader/DatiTrasmissione/PECDestinatario=cliente@pec.example.it",
          "FatturaElettronicaHeader/CedentePrestatore/DatiAnagrafici/Anagrafica/Nome=Mario",
          "FatturaElettronicaHeader/CedentePrestatore/DatiAnagrafici/Anagrafica/Cognome=Rossi",
          "FatturaElettronicaHeader/CedentePrestatore/IscrizioneREA/Ufficio=MI",
          "FatturaElettronicaHeader/CedentePrestatore/IscrizioneREA/NumeroREA=MI-123456",
          "FatturaElettronicaHeader/CedentePrestatore/IscrizioneREA/CapitaleSociale=10000.00",
          "FatturaElettronicaHeader/CedentePrestatore/IscrizioneREA/SocioUnico=SU",
          "FatturaElettronicaHeader/CedentePrestatore/IscrizioneREA/StatoLiquidazione=LN",
          "FatturaElettronicaHeader/CedentePrestatore/Contatti/Telefono=0212345678",
          "FatturaElettronicaHeader/CedentePrestatore/Contatti/Email=info@trivanta.it",
          "FatturaElettronicaHeader/CessionarioCommittente/Sede/Provincia=RM"},
         {"FatturaElettronicaHeader/CedentePrestatore/DatiAnagrafici/Anagrafica/Denominazione"}},
        {"aliquote e nature, sconti, bollo, DDT, righe gratuite",
         [](FatturaXmlTest &t, TfrmFattureXML *f) {
             // 2,00 at 50,00 is 100,00, less 10 percent 90.00, with 9.00 of tax at 10 percent.
             linea(f, 2, "2,00", "50,00", "10,00", "10,00", "");
             // The unit price keeps its three decimals as 2.125, while the summary amount is
             // rounded to 2.13. Without a rate the line is written with 0.00 and its code in
             // Natura.
             linea(f, 3, "1,00", "2,125", "", "", "N2.1");
             // Line 4 passed over: the numbers run on without a gap.
             linea(f, 5, "3,00", "0,00", "", "5,00", "");
             linea(f, 6, "1,00", "0,00", "", "", "N4");
             // Index 0 is the 22 percent summary, where EsigibilitaIVA=S is expected. In the list
             // below the rates follow in the order 22, 10 and 5, and then the exemption codes.
             SetControlText(f->RepEsigibilita[0], u("S - Scissione dei pagamenti"));
             t.testo("RepRife0N21", "Art. 10 DPR 633/72");
             t.testo("txtImportoBollo", "2,00");
             t.testo("txtNumeroDDT", "DDT12");
             // Typed day first, written as 2024-03-01.
             t.testo("txtDataDDT", "01/03/2024");
         },
         {"FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/DatiBollo/BolloVirtuale=SI",
          "FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/DatiBollo/ImportoBollo=2.00",
          "FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/ImportoTotaleDocumento=223.13",
          "FatturaElettronicaBody/DatiGenerali/DatiDDT/NumeroDDT=DDT12",
          "FatturaElettronicaBody/DatiGenerali/DatiDDT/DataDDT=2024-03-01",
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/NumeroLinea=2",
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/Quantita=2.00",
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/PrezzoUnitario=50.00",
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/ScontoMaggiorazione/Tipo=SC",
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/ScontoMaggiorazione/Percentuale=10.00",
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/PrezzoTotale=90.00",
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/AliquotaIVA=10.00",
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/NumeroLinea=3",
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/PrezzoUnitario=2.125",
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/AliquotaIVA=0.00",
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/Natura=N2.1",
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/NumeroLinea=4",
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/PrezzoTotale=0.00",
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/NumeroLinea=5",
          "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/AliquotaIVA=22.00",
          "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/EsigibilitaIVA=S",
          "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/AliquotaIVA=10.00",
          "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/ImponibileImporto=90.00",
          "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/Imposta=9.00",
          // The free lines keep their rows, at 0.00.
          "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/AliquotaIVA=5.00",
          "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/ImponibileImporto=0.00",
          "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/Imposta=0.00",
          "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/Natura=N2.1",
          "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/ImponibileImporto=2.13",
          "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/RiferimentoNormativo=Art. 10 DPR 633/72",
          "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/Natura=N4",
          "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/ImponibileImporto=0.00"},
         {"FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/NumeroLinea=6", "FatturaElettronicaBody/DatiPagamento"},
         5},
        {"pagamento con IBAN di 27 caratteri",
         [](FatturaXmlTest &t, TfrmFattureXML *) {
             t.testo("txtCondizioniPagamento", "TP02 - Pagamento completo");
             t.testo("txtModalitaPagamento", "MP05 - Bonifico");
             t.testo("txtImportoPagamento", "122,00");
             t.testo("txtBeneficiario", "Trivanta Noleggi S.r.l.");
             // 27 characters, the length at which the code is written to the file.
             t.testo("txtIBAN", "IT60X0542811101000000123456");
         },
         {"FatturaElettronicaBody/DatiPagamento/CondizioniPagamento=TP02",
          "FatturaElettronicaBody/DatiPagamento/DettaglioPagamento/Beneficiario=Trivanta Noleggi S.r.l.",
          "FatturaElettronicaBody/DatiPagamento/DettaglioPagamento/ModalitaPagamento=MP05",
          "FatturaElettronicaBody/DatiPagamento/DettaglioPagamento/ImportoPagamento=122.00",
          "FatturaElettronicaBody/DatiPagamento/DettaglioPagamento/IBAN=IT60X0542811101000000123456"},
         {}},
        {"pagamento con IBAN di 26 caratteri",
         [](FatturaXmlTest &t, TfrmFattureXML *) {
             t.testo("txtCondizioniPagamento", "TP01 - Pagamento a rate");
             t.testo("txtModalitaPagamento", "MP12 - RIBA");
             t.testo("txtImportoPagamento", "61,00");
             // One character short. The data check lets it through, and the file leaves out the
             // IBAN but keeps the rest of the payment. The beneficiary is not filled in here, so
             // its element must be missing too.
             t.testo("txtIBAN", "IT60X054281110100000012345");
         },
         {"FatturaElettronicaBody/DatiPagamento/CondizioniPagamento=TP01",
          "FatturaElettronicaBody/DatiPagamento/DettaglioPagamento/ModalitaPagamento=MP12",
          "FatturaElettronicaBody/DatiPagamento/DettaglioPagamento/ImportoPagamento=61.00"},
         {"FatturaElettronicaBody/DatiPagamento/DettaglioPagamento/IBAN",
          "FatturaElettronicaBody/DatiPagamento/DettaglioPagamento/Beneficiario"}},
        {"caratteri da proteggere, lettere accentate, causale lunga",
         [causale](FatturaXmlTest &t, TfrmFattureXML *f) {
             // In the client's name "&" becomes "e", while "<" and ">" are kept. The line
             // description and the legal reference below keep their "&", so the replacement must
             // not spread to all texts.
             t.testo("txtDenominazioneCliente", "Rossi & Figli <Noleggi>");
             t.testo("txtComuneCliente", "Forlì");
             t.testo("txtDescBene01", "Tubo < 3\" & raccordi > 2");
             t.testo("RepRife01", "Art. 17 <c. 6> & seguenti");
             SetControlText(f->txtCausale, causale);
         },
         {"FatturaElettronicaHeader/CessionarioCommittente/DatiAnagrafici/Anagrafica/Denominazione=Rossi e Figli "
          "<Noleggi>",
          "FatturaElettronicaHeader/CessionarioCommittente/Sede/Comune=Forlì",
          "FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/Causale=" + causale.left(200),
          "FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/Causale=" + causale.mid(200),
          "FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/Descrizione=Tubo < 3\" & raccordi > 2",
          "FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/RiferimentoNormativo=Art. 17 <c. 6> & seguenti"},
         {}},
    };
    // Numbers the files from caso1.xml in table order. The byte check after the loop reads
    // caso5.xml, so the case with the accented town must remain fifth.
    int i = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        rilascia([&](TfrmFattureXML *form) { c.cambia(*this, form); });
        const QString file = scrivi(QStringLiteral("caso%1.xml").arg(++i));
        EXPECT_TRUE(soloDialogo());
        EXPECT_EQ(f()->lblNumVoce->text(), QString::number(c.righe));
        const QByteArray xml = ReadBytes(file);
        ASSERT_FALSE(xml.isEmpty());
        // The file must not start with a UTF-8 byte order mark.
        EXPECT_FALSE(xml.startsWith("\xEF\xBB\xBF"));
        EXPECT_FALSE(xml.contains('\n'));
        const QStringList foglie = Foglie(xml);
        // In order, each after the one before.
        qsizetype da = 0;
        for (const QString &p : c.presenti) {
            // Searches onward from the last hit, so other leaves may stand between two expected
            // ones but the order must hold. A leaf listed twice needs two copies in the file:
            // ImponibileImporto=0.00 is matched once for the 5 percent row and once for N4.
            const qsizetype k = foglie.indexOf(p, da);
            EXPECT_GE(k, 0) << p.toStdString();
            // After a miss the position stays where it was, so one missing leaf does not make the
            // following ones fail too.
            if (k >= 0)
                da = k + 1;
        }
        // A path stands for itself and for anything below it, so naming DatiPagamento rules out
        // the whole block. The "=" or "/" added to it keeps longer names with the same beginning
        // from matching.
        for (const QString &a : c.assenti)
            for (const QString &fo : foglie)
                EXPECT_FALSE(fo.startsWith(a + u'=') || fo.startsWith(a + u'/')) << fo.toStdString();
        VALIDA(file);
    }
    // The accented letter is two bytes of UTF-8.
    EXPECT_TRUE(ReadBytes(path(u("caso5.xml"))).contains("Forl\xC3\xAC"));
}

// Types the values of the published sample into the form and compares the two files path by path.
// The sample may hold elements that the form does not write, so only the paths found in both are
// compared.
TEST_F(FatturaXmlTest, TheRevenueAgencyExampleKeepsItsValues)
{
    rilascia([this](TfrmFattureXML *f) {
        testo("txtNumero", "123");
        testo("txtData", "18/12/2014");
        testo("txtDenominazioneDitta", "SOCIETA' ALPHA SRL");
        testo("txtRegimeFiscaleDitta", "RF19 - Regime forfettario");
        testo("txtIndirizzoDitta", "VIALE ROMA 543");
        testo("txtCapDitta", "07100");
        testo("txtComuneDitta", "SASSARI");
        testo("txtProvDitta", "SS - Sassari");
        testo("txtDenominazioneCliente", "DITTA BETA");
        // Without a VAT number the client is identified by the fiscal code alone.
        testo("txtIdCodiceCliente", "");
        testo("txtCodFiscCliente", "09876543210");
        testo("txtIndirizzoCliente", "VIA TORINO 38-B");
        testo("txtCapCliente", "00145");
        testo("txtComuneCliente", "ROMA");
        testo("txtProvCliente", "RM");
        // 5,00 at 1,00 is 5.00, plus 22 percent or 1.10 makes 6.10, the amount of the payment
        // below.
        linea(f, 1, "5,00", "1,00", "", "22,00", "", "DESCRIZIONE DELLA FORNITURA");
        SetControlText(f->RepEsigibilita[0], u("I - Esigibilità immediata"));
        testo("txtCondizioniPagamento", "TP01 - Pagamento a rate");
        testo("txtModalitaPagamento", "MP01 - Contanti");
        testo("txtImportoPagamento", "6,10");
    },
             // The progressive of the example, not the last five of the number.
             [this] { testo("txtProgressivo", "00001"); });
    const QString file = scrivi();
    EXPECT_TRUE(soloDialogo());
    EXPECT_EQ(ui().proposedNames, QStringList{u("IT01234567890_00001.xml")});
    // Comes before the sample is opened: both belong to the same reference data, so a missing
    // validator skips the test here instead of failing on the sample.
    VALIDA(file);

    const QString esempio = QStringLiteral(TRIVANTA_FATTURAPA_DIR "/samples/IT01234567890_FPR01.xml");
    ASSERT_TRUE(QFileInfo::exists(esempio));
    const QStringList nostre = Foglie(ReadBytes(file)), loro = Foglie(ReadBytes(esempio));
    // Gives the first value of a path, or no value when the path is missing, which keeps a missing
    // element apart from an empty one.
    const auto valore = [](const QStringList &foglie, const QString &percorso) {
        for (const QString &f : foglie)
            if (f.startsWith(percorso + u'='))
                return std::optional<QString>(f.mid(percorso.size() + 1));
        return std::optional<QString>();
    };
    int confrontate = 0;
    for (const QString &f : loro) {
        const QString percorso = f.section(u'=', 0, 0);
        // Limits the comparison to the header, the goods, the payment and the general document
        // data; other blocks of the sample are passed over.
        const bool parte = percorso.startsWith(u("FatturaElettronicaHeader/"))
            || percorso.startsWith(u("FatturaElettronicaBody/DatiBeniServizi/"))
            || percorso.startsWith(u("FatturaElettronicaBody/DatiPagamento/"))
            || percorso.startsWith(u("FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/"));
        const auto nostro = valore(nostre, percorso);
        if (!parte || !nostro || percorso.endsWith(u("/Causale")))
            continue;
        // Both sides use the first value of the path, so a path that occurs more than once is
        // compared first with first. The right side has a value for certain, as the path was taken
        // from that list.
        EXPECT_EQ(*nostro, *valore(loro, percorso)) << percorso.toStdString();
        // Counts what was really compared. Paths that differ are skipped above, so without the
        // minimum at the end a file with wrong paths would pass unnoticed.
        ++confrontate;
    }
    // Transmission, parties, document, line, summary and payment.
    EXPECT_GE(confrontate, 35);
}

TEST_F(FatturaXmlTest, TheSixChecksComeBeforeTheDialog)
{
    // Each row spoils one field: a blank counts as no number, the fiscal code has 10 digits
    // instead of 11, and the progressive has 4 characters instead of 5.
    const struct {
        const char *campo, *testo, *messaggio;
    } casi[] = {
        {"txtTipoDocumento", "", "Attenzione: è obbligatorio indicare la tipologia di documento."},
        {"txtNumero", " ", "Attenzione: è obbligatorio indicare il numero progressivo attribuito al documento."},
        {"txtData", "", "Attenzione: è obbligatorio indicare la data di emissione del documento."},
        {"txtDivisa", "", "Attenzione: è obbligatorio indicare il tipo di valuta utilizzata per esprimere gli importi."},
        {"txtCodFiscTra", "0123456789", "Attenzione: il codice fiscale del soggetto trasmittente non è corretto."},
        {"txtProgressivo", "0001", "Attenzione: il Progressivo invio deve essere composto da 5 caratteri alfanumerici."},
    };
    for (const auto &c : casi) {
        // The data check passes first and the field is spoiled afterwards, so the refusal comes
        // from the checks made when writing.
        rilascia();
        // A count that the one-line invoice could not produce. If it is still 7 afterwards, the
        // refused attempt did not touch the counter.
        f()->lblNumVoce->setText(u("7"));
        testo(c.campo, c.testo);
        scrivi();
        EXPECT_EQ(ui().texts(u("warning")), QStringList{u(c.messaggio)});
        // No name was proposed, so the check stopped the work before the save dialog.
        EXPECT_TRUE(ui().proposedNames.isEmpty());
        EXPECT_EQ(fuoco(), u(c.campo));
        EXPECT_EQ(f()->lblNumVoce->text(), u("7"));
        EXPECT_FALSE(QFileInfo::exists(path(u("fattura.xml"))));
    }
}

TEST_F(FatturaXmlTest, ACancelledDialogWritesNothingAndAFailedWriteKeepsTheOldFile)
{
    rilascia();
    // No file answer was queued, so the dialog ends as cancelled. This must pass quietly, without
    // an error message.
    f()->btnCreaXMLClick();
    EXPECT_EQ(ui().texts(u("save")).size(), 1);
    EXPECT_TRUE(ui().texts(u("error")).isEmpty());
    EXPECT_EQ(f()->lblNumVoce->text(), u("1"));
    EXPECT_TRUE(QDir(path(QString())).entryList(QDir::Files).filter(u(".xml")).isEmpty());

    // No room for the file: an error, and nothing left behind.
    LimitFileSize(500);
    const QString nuovo = scrivi(u("nuovo.xml"));
    // Lifted at once, before the checks, so that the limit applies to this one write only.
    LimitFileSize(0);
    EXPECT_EQ(ui().texts(u("error")).size(), 1);
    // Only the beginning of the message is compared. value(0) gives an empty text when there is no
    // error, so the check fails instead of reading past the list.
    EXPECT_TRUE(ui().texts(u("error")).value(0).startsWith(u("Attenzione: ")));
    EXPECT_FALSE(QFileInfo::exists(nuovo));
    // The filter looks for ".xml" anywhere in a name, so a partly written file with something
    // added after the extension would be found too.
    EXPECT_TRUE(QDir(path(QString())).entryList(QDir::Files).filter(u(".xml")).isEmpty());

    // An earlier file of the name stays whole.
    ui().clear();
    const QString vecchio = scrivi(u("vecchio.xml"));
    const QByteArray prima = ReadBytes(vecchio);
    ASSERT_FALSE(prima.isEmpty());
    // Makes the new file longer than the old one: the description grows from "Noleggio auto", 13
    // bytes, to 45 bytes, as "ù" takes two.
    rilascia([this](TfrmFattureXML *) { testo("txtDescBene01", "Noleggio con una descrizione molto più lunga"); });
    // The 32 extra bytes exceed the 5 allowed, so the write fails near its end, when most of the
    // content would already have replaced an old file written in place.
    LimitFileSize(prima.size() + 5);
    scrivi(u("vecchio.xml"));
    LimitFileSize(0);
    EXPECT_EQ(ui().texts(u("error")).size(), 1);
    EXPECT_EQ(ReadBytes(vecchio), prima);
}

TEST_F(FatturaXmlTest, AnItalianClientVatNumberIsElevenDigitsForeignOnesStayFree)
{
    // Named variables, because the tables below hold references to them and need them alive
    // through both loops.
    const QString italia = u("IT - Italia"), germania = u("DE - Germania");
    // Typed key by key or pasted, after the country was chosen.
    const struct {
        // The rows are run in order on one field. The last returns to Italy after the German ones,
        // to show that the digit filter follows the country in force.
        const QString &paese;
        bool incolla;
        const char *immesso, *risultato;
    } chiavi[] = {
        {italia, false, "IT 021-23450401", "02123450401"},
        {italia, true, "IT 021-23450401", "02123450401"},
        {germania, false, "de 123-456 789", "DE123-456789"},
        {germania, true, "DE 123-456789", "DE 123-456789"},
        // Back to Italy: what is typed next keeps to digits.
        {italia, false, "IT 021", "021"},
    };
    CompilaFattura(f());
    f()->btnSezioneBlu_02Click();
    QLineEdit *e = f()->txtIdCodiceCliente;
    for (const auto &c : chiavi) {
        // Set before the text, since the country decides what the field accepts.
        SetControlText(f()->txtPaeseCliente, c.paese);
        e->clear();
        e->setFocus();
        if (c.incolla) {
            QApplication::clipboard()->setText(u(c.immesso));
            // A paste arrives as one block and not key by key, so it needs its own rows. For Italy
            // both ways leave the 11 digits. For Germany typed letters become capitals and blanks
            // are dropped, while the pasted text keeps its blank.
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(e, u(c.immesso));
        }
        EXPECT_EQ(e->text(), u(c.risultato)) << c.paese.toStdString() << " " << c.immesso;
    }

    // The data check, whoever filled the field (a stored invoice, an import).
    const QString rifiuto = u("Attenzione: con il Paese \"IT - Italia\" il campo \"Partita IVA italiana / ID fiscale "
                              "estero\" del cliente deve contenere una partita IVA di 11 cifre.");
    // The refused Italian codes have letters or signs, 10 digits or 12 digits; 11 plain digits
    // pass. The German code passes with its blank and hyphen.
    const struct {
        const QString &paese;
        const char *codice;
        bool accettato;
    } casi[] = {
        {italia, "IT 021-23450401", false}, {italia, "IT02123450401", false}, {italia, "0212345040", false},
        {italia, "021234504011", false},    {italia, "02123450401", true},    {germania, "DE 123-456789", true},
    };
    int n = 0;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.codice);
        CompilaFattura(f());
        SetControlText(f()->txtPaeseCliente, c.paese);
        // Put in directly and not typed, so the text arrives uncleaned and the data check has to
        // judge it.
        SetControlText(e, u(c.codice));
        f()->btnSezioneBlu_05Click();
        ui().clear();
        f()->btnControlloDatiClick();
        if (!c.accettato) {
            EXPECT_EQ(ui().texts(u("warning")), QStringList{rifiuto});
            EXPECT_EQ(fuoco(), u("txtIdCodiceCliente"));
            // The check was started from section 5 and must lead back to section 2, where the
            // refused field is.
            EXPECT_EQ(f()->SezioneCorrente(), 2);
            EXPECT_FALSE(f()->btnCreaXML->isEnabled());
            continue;
        }
        ASSERT_EQ(ui().texts(u("information")).size(), 1) << ui().last().text.toStdString();
        ui().clear();
        // Only accepted codes get here, so the files are paese1.xml and paese2.xml.
        const QString file = scrivi(QStringLiteral("paese%1.xml").arg(++n));
        const QStringList foglie = Foglie(ReadBytes(file));
        EXPECT_TRUE(foglie.contains(u("FatturaElettronicaHeader/CessionarioCommittente/DatiAnagrafici/IdFiscaleIVA/"
                                      "IdPaese=")
                                    + c.paese.left(2)));
        // The code is written exactly as it was accepted, so the blank in "DE 123-456789" is still
        // in the file.
        EXPECT_TRUE(foglie.contains(
            u("FatturaElettronicaHeader/CessionarioCommittente/DatiAnagrafici/IdFiscaleIVA/IdCodice=") + u(c.codice)));
        VALIDA(file);
    }
}

TEST(FatturaXml, Conversions)
{
    // Blanks around the amount go and the decimal comma becomes a point.
    EXPECT_EQ(ImportoXml(u(" 12,50 ")), u("12.50"));
    // An empty amount stays empty and does not become 0.00, so a caller can still tell that
    // nothing was entered.
    EXPECT_EQ(ImportoXml(QString()), QString());
    // Day and month may come with or without a leading zero and with blanks around them; the
    // result is padded in each case.
    for (const char *data : {"05/03/2024", "5/3/2024", " 05/3/2024 "})
        EXPECT_EQ(DataXml(u(data)), u("2024-03-05")) << data;
    EXPECT_EQ(CodiceXml(u("RF01 - Regime Ordinario"), 4), u("RF01"));
    // Shorter than the 4 characters asked for, the text comes back whole and is not padded.
    EXPECT_EQ(CodiceXml(u("MI"), 4), u("MI"));
    EXPECT_EQ(DenominazioneXml(u("Rossi & Figli")), u("Rossi e Figli"));
}
