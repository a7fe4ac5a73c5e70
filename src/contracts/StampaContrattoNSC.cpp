/*
 * Holds the contract without driver as one RTF document and passes it, with its captions and file
 * name, to the shared RTF printing code. The names between « and » are widget names from the
 * record's field lists and have to change together with them. «txtData» stands in two places,
 * under the title and beside «txtLuogo» before the signatures, so a replacement must cover both.
 * KmRientro, Difetti and Note are among the stored fields that the text leaves out. The clause
 * above the customer's signature names the articles from 1 to 16 in plain text and must follow any
 * change in their number.
 */
#include "contracts/StampaContrattoNSC.h"
#include "common/forms/Etichette.h"
#include "contracts/ContrattiNSC.h"

// Null until the dialog is created and stored here; the constructor below does not do it.
TfrmStampaContrattoNSC *frmStampaContrattoNSC = nullptr;

// The text of the contract without driver. Letters beyond ASCII are written
// as they read; the document takes them as \'xx.
QString ModelloContrattoNSC()
{
    // Character formatting carries over from one paragraph to the next, and several paragraphs
    // rely on it. The heading of Art. 1 has no \b of its own: it is bold because the paragraph
    // before it ends in \cf1\b\f1, so dropping that \b would make the heading plain. Paragraphs
    // after such an ending return to the body style with \cf0 and \f0. The heading of Art. 3 does
    // so for the last time, and those from Art. 4 on set only \b. \ansicpg1252 names the code page
    // of the \'xx codes, where è is \'e8, so added letters should exist in that page. Braces and
    // backslashes meant as text need a backslash in front.
    static const QString m = QString::fromUtf8(
        // Header, title, number and rule.
        R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}{\f1\fnil Verdana;}{\f2\fnil\fcharset0 Verdana;}})"
        R"({\colortbl ;\red0\green0\blue0;})"
        R"(\viewkind4\uc1\pard\qc\b\f0\fs24 CONTRATTO DI NOLEGGIO DI AUTOVEICOLO SENZA CONDUCENTE\cf1\f1)"
        R"(\par \cf0\f0\fs20 N. «txtNumContratto» del «txtData»\cf1\f1\fs16)"
        R"(\par \fs24 ________________________________________________\par)"
        // The parties and the vehicle.
        R"(\par \pard\qj\cf0\b0\f0\fs20 Con il presente contratto, la ditta di trivanta \b «txtDitta»\b0  (denominata di seguito Locatore)\cf1\b\f1\par)"
        R"(\par \pard\qc\cf0\f0 CONCEDE IN NOLEGGIO\cf1\f1\fs24\par)"
        R"(\par \pard\qj\cf0\b0\f0\fs20 al Sig. \b «txtCliente»\b0  (denominato di seguito Cliente), nato a \b «txtComuneNasc»\b0  (\b «txtProvNasc»\b0 ) il \b «txtDataNasc»\b0 , sesso: \b «txtSesso»\b0 , codice fiscale: \b «txtCodFisc»\b0 , e residente a \b «txtComuneRes»\b0  (\b «txtProvRes»\b0 ), CAP: \b «txtCapRes»\b0 , in \b «txtIndirizzoRes»\b0 , recapito telefonico: \b «txtRecapito»\b0 , titolare della patente di guida di tipo \b «txtTipoPat»\b0 , n. \b «txtNumPat»\b0 , rilasciata dalla \b «txtEnteRil»\b0  in data \b «txtDataRil»\b0 , con scadenza in data \b «txtDataSca»\b0 , il veicolo di seguito indicato:\par)"
        R"(\par    \bullet  Tipo:\b  «txtVeicolo»)"
        R"(\par \b0    \bullet  Marca e modello:\b  «txtMarca»)"
        R"(\par \lang2057\b0    \bullet  Targa:\b  «txtTarga»)"
        R"(\par \b0    \bullet  Posti:\b  «txtPosti»)"
        R"(\par \lang1040\b0    \bullet  Alimentazione:\b  «txtAlimentazione»)"
        R"(\par \b0    \bullet  Colore:\b  «txtColore»\par)"
        R"(\par \pard\qj\b0 alle condizioni particolari e a quelle generali stese nei seguenti articoli, che gli interessati dichiarano di accettare e che potranno essere derogate solo con specifico accordo scritto tra le parti.\cf1\b\f1\par)"
        // Art. 1
        R"(\par \pard\qc\cf0\f0 Art. 1 - Limiti e modalità di utilizzo del veicolo.\cf1\f1)"
        R"(\par \pard\qj\cf0\b0\f0 Il Cliente si impegna a non utilizzare il veicolo per il trasporto di persone o di cose a fini commerciali, a non manometterlo in alcun modo, a condurlo nel rispetto delle norme di legge e con la dovuta diligenza, a sopportare ogni conseguenza derivante dalle violazioni delle norme sulla circolazione stradale e a riconsegnarlo al termine dell'utilizzo. E' vietato cedere il veicolo in uso a terzi o farne un uso improprio: in tali casi il contratto si intende risolto. )"
        R"(Il veicolo può essere condotto esclusivamente dal Cliente o dal Conducente Supplementare, Sig. \b «txtConducente»\b0 , purché in possesso di valida patente di guida rilasciata da almeno un anno. )"
        R"(E' definito Conducente Supplementare il soggetto identificato compiutamente nel presente contratto e autorizzato a condurre il veicolo sotto la responsabilità del Cliente. Il Cliente risponde nei confronti del Locatore del comportamento del Conducente Supplementare.\cf1\f2\par)"
        // Art. 2
        R"(\par \pard\qc\cf0\b\f0 Art. 2 - Stato del veicolo al momento del ritiro.)"
        R"(\par \pard\qj\b0 Il Cliente dichiara di aver esaminato il veicolo e di riceverlo in ottimo stato di manutenzione e di funzionamento, con pneumatici il cui battistrada non è inferiore a 3 mm e con tutti i documenti richiesti dalla legge per la circolazione in Italia e nei Paesi dell'Unione Europea, )"
        R"(e con le seguenti polizze assicurative in corso di validità e franchigie: \b «txtAssicurazioni»\b0 . Il Cliente ha altresì appurato che il veicolo noleggiato è fornito dei seguenti accessori: \b «txtImpianti»\b0 . Al ritiro del veicolo, il chilometraggio registrato è pari a km \b «txtKmParte»\b0 .\cf1\f2\par)"
        // Art. 3
        R"(\par \pard\qc\cf0\b\f0 Art. 3 - Proprietà del bene locato.)"
        R"(\par \pard\qj\b0 Il Locatore dichiara di avere titolo per concedere in noleggio il veicolo. Qualora terzi procedano al sequestro o al pignoramento del veicolo, il Cliente è tenuto a dichiarare immediatamente che il veicolo è noleggiato ed è di proprietà del Locatore, e a darne comunicazione scritta al Locatore entro 24 (ventiquattro) ore.\par)"
        // Art. 4
        R"(\par \pard\qc\b Art. 4 - Furto o sinistro.)"
        R"(\par \pard\qj\b0 In caso di furto il Cliente deve darne notizia al Locatore entro 24 (ventiquattro) ore e sporgere denuncia all'Autorità giudiziaria, consegnandone copia al Locatore. Ogni sinistro deve essere denunciato per iscritto sul foglio di viaggio custodito con i documenti del veicolo. I danni derivanti da sinistri non denunciati sono a carico del Cliente.\par)"
        // Art. 5
        R"(\par \pard\qc\b Art. 5 - Danni a cose o animali.)"
        R"(\par \pard\qj\b0 Il Locatore non risponde degli animali e delle cose trasportati, lasciati o dimenticati nel veicolo, salvo il caso di dolo o colpa propri. Il Cliente risarcisce i danni arrecati a terzi e al veicolo che non siano coperti dall'assicurazione. Il Locatore potrà ispezionare il veicolo entro 15 (quindici) giorni dalla riconsegna e addebitare al Cliente i danni riscontrati.\par)"
        // Art. 6
        R"(\par \pard\qc\b Art. 6 - Reperibilità del Cliente.)"
        R"(\par \pard\qj\b0 Il Cliente e il Conducente Supplementare devono essere reperibili 24 ore su 24 ai recapiti telefonici indicati. Dopo due tentativi di contatto non riusciti, effettuati a distanza di almeno un'ora l'uno dall'altro, il Locatore potrà trattenere l'intero deposito cauzionale e avviare il recupero del veicolo a spese del Cliente.\par)"
        // Art. 7
        R"(\par \pard\qc\b Art. 7 - Ritiro e riconsegna del veicolo e tariffe applicate.)"
        R"(\par \pard\qj\b0 Il veicolo si intende noleggiato secondo le sotto indicate tariffe in vigore alla data di sottoscrizione del presente contratto. La tipologia di tariffa scelta dal Cliente è quella \b «txtTariffa»\b0  il cui conteggio è effettuato secondo il seguente criterio: \b «txtConteggio»\b0 . La tariffa unitaria applicata per il noleggio stabilita tra le parti è pari ad euro \b «txtImporto»\b0 . Le eccedenze saranno calcolate nel seguente modo: \b «txtEccedenza»\b0 . Il periodo minimo di noleggio è pari a giorni 1 (uno). Il noleggio avrà inizio in data \b «txtDataInizio»\b0 , giorno in cui il veicolo dovrà essere ritirato dal Cliente alle ore \b «txtOraInizio»\b0  presso la sede \b «txtSedeRit»\b0 . Il noleggio terminerà in data \b «txtDataFine»\b0 , giorno in cui il veicolo dovrà essere riconsegnato dal Cliente entro le ore \b «txtOraFine»\b0  presso la sede \b «txtSedeRic»\b0 . Il noleggio avrà pertanto una durata complessiva di giorni \b «txtTotGiorni»\b0  per un importo totale dovuto dal Cliente al Locatore di euro \b «txtTotale»\b0 . Il pagamento degli importi dovuti dal Cliente al Locatore dovrà avvenire secondo le seguenti modalità: \b «txtPagamento»\b0 . )"
        R"(Il veicolo deve essere riconsegnato nelle stesse condizioni in cui è stato ricevuto, salvo la normale usura. Le riparazioni dovute a cause diverse dalla normale usura sono a carico del Cliente. Se il veicolo non è riconsegnato entro la data e l'ora convenute, senza preavviso, il Cliente resta responsabile della sua custodia anche oltre il termine del noleggio.\par)"
        // Art. 8
        R"(\par \pard\qc\b Art. 8 - Cauzione.)"
        R"(\par \pard\qj\b0 Per il noleggio del veicolo il Cliente è obbligato a depositare la somma di euro \b «txtCauzione»\b0  che verrà trattenuta dal Locatore al momento della firma del presente contratto a titolo di deposito cauzionale. Il deposito non è produttivo di interessi e sarà restituito entro 15 (quindici) giorni dal termine del noleggio, dopo il saldo di quanto dovuto.\par)"
        // Art. 9
        R"(\par \pard\qc\b Art. 9 - Manutenzione e riparazione del veicolo.)"
        R"(\par \pard\qj\b0 Il Locatore, direttamente o tramite un'officina autorizzata, presta l'assistenza tecnica per i difetti e i guasti del veicolo, senza rispondere di ulteriori danni. Il Cliente non deve utilizzare il veicolo in caso di malfunzionamento, ne è custode e, dopo un guasto non riparabile sul posto, provvede al suo trasporto presso la sede del Locatore, presso il centro di assistenza autorizzato più vicino o in altro luogo indicato dal Locatore.\par)"
        // Art. 10
        R"(\par \pard\qc\b Art. 10 - Operazioni a carico del Cliente.)"
        R"(\par \pard\qj\b0 Sono a carico del Cliente la piccola manutenzione (rabbocco di olio, liquido di raffreddamento e acqua della batteria, riparazione di pneumatici forati o danneggiati) e i relativi materiali, nonché le riparazioni dei danni dovuti a negligenza, uso improprio o sovraccarico del veicolo.\par)"
        // Art. 11
        R"(\par \pard\qc\b Art. 11 - Stato del veicolo al momento della riconsegna.)"
        R"(\par \pard\qj\b0 Il veicolo deve essere riconsegnato lavato e pulito all'interno; in caso contrario il Locatore addebita euro 50,00 (IVA esclusa) per la pulizia. )"
        R"(Il mezzo dovrà essere riconsegnato con il serbatoio del carburante rifornito, come al momento del ritiro, al seguente livello: \b «txtLivello»\b0 . In caso di riconsegna del veicolo con livello di carburante inferiore a quello previsto, il Locatore provvederà a calcolare il carburante mancante aggiungendo il relativo costo al prezzo del noleggio.\par)"
        // Art. 12
        R"(\par \pard\qc\b Art. 12 - Ammende e contravvenzioni.)"
        R"(\par \pard\qj\b0 Le sanzioni per le violazioni delle norme sulla circolazione stradale commesse durante il noleggio sono a carico del Cliente, che rimborsa al Locatore quanto da questi eventualmente anticipato. Se il veicolo è sottoposto a fermo o sequestro per fatto del Cliente o del Conducente Supplementare, al Locatore è dovuta la tariffa giornaliera minima per l'intero periodo, in misura complessivamente non superiore al valore di mercato del veicolo.\par)"
        // Art. 13
        R"(\par \pard\qc\b Art. 13 - Osservanza di leggi e regolamenti.)"
        R"(\par \pard\qj\b0 Il Cliente è tenuto a osservare le leggi e i regolamenti vigenti e a utilizzare il veicolo con la dovuta diligenza. E' vietato utilizzare il veicolo per attività illecite, gare e prove di velocità, anche su circuito, condurlo senza patente o con patente sospesa o scaduta, e condurlo in stato di ebbrezza o sotto l'effetto di sostanze stupefacenti.\par)"
        // Art. 14
        R"(\par \pard\qc\b Art. 14 - Assenza di dichiarazioni mendaci.)"
        R"(\par \pard\qj\b0 Il Cliente, consapevole delle sanzioni previste per le dichiarazioni mendaci, dichiara che i dati forniti sono veritieri e che i documenti consegnati sono originali o copie conformi e in corso di validità.\par)"
        // Art. 15
        R"(\par \pard\qc\b Art. 15 - Risoluzione del contratto.)"
        R"(\par \pard\qj\b0 Il Locatore può risolvere anticipatamente il contratto ai sensi dell'articolo 1456 del Codice civile in caso di uso improprio del veicolo, di insolvenza o di fallimento del Cliente. Il Cliente può risolvere il contratto qualora il veicolo e le sue dotazioni risultino inidonei all'uso.\par)"
        // Art. 16
        R"(\par \pard\qc\b Art. 16 - Foro di competenza.)"
        R"(\par \pard\qj\b0 Il presente contratto, di cui le presenti condizioni sono parte integrante, è regolato dalla legge e dalla giurisdizione italiana e, per quanto non previsto, dalle norme sul noleggio e sulla circolazione stradale e dal Codice civile. )"
        R"(Per qualsiasi controversia che dovesse sorgere in merito alla interpretazione ed esecuzione del presente contratto, sarà competente in via esclusiva il Tribunale del Foro di \b «txtForo»\b0 .\par)"
        // Place, date and signatures.
        R"(\par «txtLuogo», «txtData».\par)"
        R"(\par Letto, confermato e sottoscritto.\par\par IL LOCATORE\par\par __________________________________________\par FIRMA\par)"
        R"(\par Ai sensi degli artt. 1341 e ss. del Codice civile, il Cliente dichiara di aver letto attentamente e di approvare e accettare tutti gli articoli del presente contratto e, specificatamente, gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16.\par)"
        R"(\par IL CLIENTE\par\par __________________________________________\par FIRMA\par)"
        // Data protection.
        R"(\par \pard\qc\b TRATTAMENTO DEI DATI PERSONALI)"
        R"(\par \pard\qj\b0 Ai sensi del Regolamento UE 2016/679 (Regolamento Generale sulla Protezione dei Dati), di seguito denominato Legge, il Cliente, con la sottoscrizione del presente contratto, dichiara di essere stato informato che i dati forniti potranno essere oggetto di trattamento nel rispetto della Legge.)"
        R"( Titolare del trattamento, ai sensi della Legge, è \b «txtPrivacy»\b0 . Tali dati saranno utilizzati)"
        R"( per la conclusione e l'esecuzione dei contratti di noleggio, per la formazione di un archivio clienti finalizzato a tali scopi, per l'utilizzo dei sistemi di pagamento internazionali concordati e per consentire alle pubbliche autorità di notificare al Cliente responsabile i verbali delle violazioni delle norme sulla circolazione stradale e di riscuoterne le sanzioni. Il trattamento avviene con strumenti idonei a garantire la sicurezza e la riservatezza dei dati. Il conferimento dei dati e il consenso al loro trattamento sono liberi, ma necessari per la conclusione del contratto. Il Cliente potrà in qualsiasi momento ottenere l'aggiornamento, la rettifica o la cancellazione dei propri dati.\par)"
        R"(\par IL CLIENTE\par\par __________________________________________\par FIRMA\par \pard\cf1\b\f1\par })");
    // The string is static and built once, on the first call. What the caller gets is a value
    // sharing its data, so filling in that value does not alter the template, and a second
    // contract starts again from the untouched placeholders.
    return m;
}

// Differs from the dialog with driver only in the values handed over: captions, tag, file name,
// template and contract form. These must belong to the same kind of contract, because the compiler
// accepts a mix: both template functions have the same signature, and both lambdas return a plain
// QWidget pointer. A template of the wrong kind would bring in placeholders this form has no
// widget of its own for, such as «txtConducenteSup» or «txtAddebito». The form pointer is read
// when the lambda runs, so it need not be set when this dialog is constructed.
TfrmStampaContrattoNSC::TfrmStampaContrattoNSC(QWidget *owner)
    : TStampaContrattoRtf({QStringLiteral("N.S.C."), QStringLiteral("senza conducente"), Tag::contrattinsc,
                           QStringLiteral("Contratto_NSC.rtf"), &ModelloContrattoNSC,
                           [] { return static_cast<QWidget *>(frmContrattiNSC); }},
                          owner)
{
}
