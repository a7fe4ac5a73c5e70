/*
 * Holds the contract with driver as one RTF document and hands it, with its captions and file
 * name, to the shared RTF printing code. The names between « and » are widget names from the
 * record's field lists, so renaming a widget there means changing it in the text too. Not every
 * field is printed: Luogo, Note, DaSaldare, File and Desc have no place in it. Article numbers are
 * plain text, and the clause above the customer's signature lists them from 1 to 14, so adding or
 * removing an article means updating that list as well.
 */
#include "contracts/StampaContrattoNCC.h"
#include "common/forms/Etichette.h"
#include "contracts/ContrattiNCC.h"

// Starts out null and is not set by the constructor below, so code that uses it depends on the
// dialog having been created and stored here first.
TfrmStampaContrattoNCC *frmStampaContrattoNCC = nullptr;

// The text of the contract with driver. Letters beyond ASCII are written as
// they read; the document takes them as \'xx.
QString ModelloContrattoNCC()
{
    // Built on the first call and kept for later ones. The raw literals are joined with nothing
    // between them, so a sentence cut in two carries its own space, as in "di cui" and " alla
    // circolare". In RTF the first space after a control word only ends that word: "\b0
    // (denominata" needs two for one to print. \pard resets the paragraph but not bold or size,
    // hence the \b0 after a centred heading, while \fs20, 10 points, holds from the number line to
    // the closing \fs24. The last brace closes the group opened by {\rtf1; without it the document
    // is incomplete.
    static const QString m = QString::fromUtf8(
        // Header, title and number.
        R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}{\f1\fnil Verdana;}})"
        R"({\colortbl ;\red0\green0\blue0;})"
        R"(\viewkind4\uc1\pard\qc\b\f0\fs24 CONTRATTO DI NOLEGGIO DI AUTOVEICOLO CON CONDUCENTE)"
        R"(\par \fs20 N. «txtNumContratto» del «txtData»\par)"
        // The parties and the vehicle.
        R"(\par \pard\qj\b0 Con il presente contratto, la ditta di trivanta \b «txtDitta»\b0  (denominata di seguito Locatore)\par)"
        R"(\par \pard\qc\b CONCEDE IN NOLEGGIO\par)"
        R"(\par \pard\qj\b0 al Sig. \b «txtCliente»\b0  (denominato di seguito Cliente), nato a \b «txtComuneNasc»\b0  (\b «txtProvNasc»\b0 ) il \b «txtDataNasc»\b0 , sesso: \b «txtSesso»\b0 , codice fiscale: \b «txtCodFisc»\b0 , e residente a \b «txtComuneRes»\b0  (\b «txtProvRes»\b0 ), CAP: \b «txtCapRes»\b0 , in \b «txtIndirizzoRes»\b0 , recapito telefonico: \b «txtRecapito»\b0 , il veicolo di seguito indicato:\par)"
        R"(\par \pard\nowidctlpar\qj    \bullet  Tipo:\b  «txtVeicolo»)"
        R"(\par \b0    \bullet  Marca e modello:\b  «txtMarca»)"
        R"(\par \lang2057\b0    \bullet  Targa:\b  «txtTarga»)"
        R"(\par \b0    \bullet  Posti:\b  «txtPosti»)"
        R"(\par \lang1040\b0    \bullet  Alimentazione:\b  «txtAlimentazione»)"
        R"(\par \b0    \bullet  Colore:\b  «txtColore»\par \pard\qj)"
        R"(\par \b0 alle condizioni particolari e a quelle generali stese nei seguenti articoli, che gli interessati dichiarano di accettare e che potranno essere derogate solo con specifico accordo scritto tra le parti.\par)"
        // Art. 1
        R"(\par \pard\qc\b Art. 1 - Noleggio veicolo con Conducente.)"
        R"(\par \pard\qj\b0 Il servizio di noleggio fornito è con Conducente messo a disposizione del Cliente dal Locatore. Il veicolo noleggiato sarà condotto esclusivamente dal suddetto Conducente: Sig. \b «txtConducente»\b0 , il quale è munito della documentazione professionale di legge e della patente di guida idonea alla conduzione del veicolo locato. )"
        R"(Il Conducente rappresenta il Locatore. Il Locatore si attiene alle norme nazionali ed europee sui tempi di guida e di riposo: non più di nove ore di guida al giorno, non più di quattro ore e trenta minuti di guida continuata, seguite da una pausa di quarantacinque minuti che può essere frazionata in soste di almeno quindici minuti ciascuna, e due conducenti per i viaggi che richiedono più di nove ore di guida. )"
        R"(In quest'ultimo caso, il veicolo può essere condotto esclusivamente dal primo Conducente o dal Conducente Supplementare, Sig. \b «txtConducenteSup»\b0 . E' definito Conducente Supplementare il soggetto identificato compiutamente nel contratto, in possesso di valida patente di guida rilasciata da almeno un anno e autorizzato a guidare e condurre il veicolo a noleggio sotto la responsabilità del Locatore. Il Conducente Supplementare sarà fornito dal Locatore, nel rispetto della normativa vigente, con addebito giornaliero di euro \b «txtAddebito»\b0 . )"
        R"(Il Locatore risponde a norma di legge dell'operato di entrambi i conducenti e ne garantisce i titoli professionali e le patenti di guida.\par)"
        // Art. 2
        R"(\par \pard\qc\b Art. 2 - Programma di viaggio.)"
        R"(\par \pard\qj\b0 Il servizio si svolge secondo il programma di viaggio concordato tra le parti. Le eventuali variazioni sono richieste al Conducente, che può accettarle e le annota sul foglio di viaggio, sottoscritto dal Cliente; esse comportano l'adeguamento del prezzo fatturato. I tempi di riposo sono in ogni caso rispettati. I chilometri eccedenti sono concordati con il Conducente, annotati, sottoscritti e fatturati. )"
        R"(Il programma di viaggio concordato dalle parti prevede la percorrenza di circa km \b «txtKmPrevisti»\b0 . Il chilometraggio registrato alla partenza è pari a km \b «txtKmParte»\b0  per cui, ai fini del calcolo dei chilometri eccedenti, si considera che il chilometraggio al rientro dovrà essere pari a circa km \b «txtKmRientro»\b0 .\par)"
        // Art. 3
        R"(\par \pard\qc\b Art. 3 - Caratteristiche del veicolo.)"
        R"(\par \pard\qj\b0 Il veicolo è munito della carta di circolazione, della licenza comunale con il relativo contrassegno posto accanto alla targa, del cronotachigrafo quando i passeggeri, compreso il conducente, sono più di nove, e del limitatore di velocità previsto dal decreto ministeriale del 16/12/94, ed è sottoposto alla revisione annuale. )"
        R"(E' inoltre fornito dei seguenti accessori: \b «txtImpianti»\b0 .\par)"
        // Art. 4
        R"(\par \pard\qc\b Art. 4 - Coperture assicurative.)"
        R"(\par \pard\qj\b0 Il veicolo noleggiato è coperto dalle seguenti polizze assicurative in corso di validità: \b «txtAssicurazioni»\b0 . L'assicurazione RCA, di cui)"
        R"( alla circolare ministeriale n. 74 del 17/03/1988, copre la responsabilità civile verso terzi prevista dalla legge per i danni a persone, animali e cose, con un massimale unico non inferiore al minimo di legge. Un massimale superiore può essere concordato al momento della prenotazione, con un supplemento di prezzo.\par)"
        // Art. 5
        R"(\par \pard\qc\b Art. 5 - Inizio e fine noleggio e tariffa applicata.)"
        R"(\par \pard\qj\b0 Il veicolo si intende noleggiato con Conducente secondo le sotto indicate tariffe in vigore alla data di sottoscrizione del presente contratto. La tipologia di tariffa scelta dal Cliente è quella \b «txtTariffa»\b0  il cui conteggio è effettuato secondo il seguente criterio: \b «txtConteggio»\b0 . Il periodo minimo di noleggio è pari a giorni 1 (uno). La tariffa unitaria applicata per il noleggio stabilita tra le parti è pari ad euro \b «txtImporto»\b0 . Il noleggio avrà inizio in data \b «txtDataInizio»\b0 , giorno in cui il veicolo con Conducente sarà messo a disposizione del Cliente alle ore \b «txtOraInizio»\b0  presso la sede \b «txtSedeRit»\b0 . Il noleggio terminerà in data \b «txtDataFine»\b0 , giorno in cui il veicolo con Conducente dovrà rientrare presso la sede \b «txtSedeRic»\b0  entro le ore \b «txtOraFine»\b0 . Il noleggio avrà pertanto una durata complessiva di giorni \b «txtTotGiorni»\b0  per un importo totale dovuto dal Cliente al Locatore di euro \b «txtTotale»\b0 . Eventuali eccedenze saranno conteggiate nel seguente modo: \b «txtEccedenza»\b0 . Il pagamento degli importi dovuti dal Cliente al Locatore dovrà avvenire secondo le seguenti modalità: \b «txtPagamento»\b0 . Le tariffe sopra indicate si intendono al netto di IVA e sono comprensive)"
        R"( dei pedaggi autostradali, dell'assicurazione per la responsabilità civile verso i passeggeri e del carburante. Sono esclusi i parcheggi, le tasse personali dei viaggiatori, le tasse sui veicoli all'estero, i traghetti, i trafori, i ponti, le dogane e il trasporto su treno, pagati dal Cliente sul posto; le spese anticipate dal Locatore su accordo delle parti sono fatturate con copia delle ricevute.\par)"
        // Art. 6
        R"(\par \pard\qc\b Art. 6 - Servizi fuori orario, domenica e festivi.)"
        R"(\par \pard\qj\b0 Il servizio notturno (dalle ore 20:00 alle ore 8:00), domenicale e festivo comporta i supplementi stabiliti al momento della prenotazione. Al momento della prenotazione può essere richiesta una guida turistica, anche di lingua straniera. Sono esclusi i pasti e gli ingressi ai musei.\par)"
        // Art. 7
        R"(\par \pard\qc\b Art. 7 - Cauzione.)"
        R"(\par \pard\qj\b0 Per il noleggio del veicolo con Conducente il Cliente è obbligato a depositare la somma di euro \b «txtCauzione»\b0  che verrà trattenuta dal Locatore al momento della firma del presente contratto a titolo di deposito cauzionale. Il deposito non è produttivo di interessi e sarà restituito trascorsi 15 (quindici) giorni dal termine del noleggio, dopo il saldo di quanto dovuto.\par)"
        // Art. 8
        R"(\par \pard\qc\b Art. 8 - Disdetta del servizio concordato.)"
        R"(\par \pard\qj\b0 La disdetta deve essere comunicata per iscritto. E' gratuita fino a dieci giorni lavorativi prima del servizio; se comunicata successivamente comporta l'addebito del 30% del prezzo concordato, oltre IVA, e dell'intero importo se comunicata il giorno stesso del servizio.\par)"
        // Art. 9
        R"(\par \pard\qc\b Art. 9 - Mancata esecuzione o interruzione del servizio per cause di forza maggiore.)"
        R"(\par \pard\qj\b0 Il Locatore non è inadempiente quando il servizio non può essere eseguito o è interrotto per cause di forza maggiore (incendi, alluvioni, terremoti, avverse condizioni atmosferiche, scioperi e altre cause imprevedibili). In caso di guasto interviene con la massima sollecitudine e può fornire un veicolo di altra categoria, mantenendo la tariffa concordata quando la categoria è superiore. Nessuna penale è dovuta quando la cancellazione di un volo, il cambio dell'aeroporto di arrivo o disservizi ferroviari o marittimi impediscono l'esecuzione del servizio.\par)"
        // Art. 10
        R"(\par \pard\qc\b Art. 10 - Obblighi e responsabilità del Cliente.)"
        R"(\par \pard\qj\b0 Il Cliente rispetta gli impegni assunti con la prenotazione e comunica ogni variazione dei dati forniti, custodisce gli oggetti trasportati e verifica di non averne dimenticati a bordo. Sono a suo carico le spese di rimozione, deposito e restituzione dei beni lasciati a bordo, aumentate del 50% a titolo di penale, e i danni da lui arrecati al veicolo, addebitati con fattura.\par)"
        // Art. 11
        R"(\par \pard\qc\b Art. 11 - Obblighi e responsabilità del Locatore.)"
        R"(\par \pard\qj\b0 Il Locatore e i conducenti non rispondono dei danni derivanti da guasti, dalla mancata o ritardata esecuzione del servizio, dalla fornitura di un veicolo di altra categoria, dal deterioramento di merci o dalla perdita di bagagli, né delle cose trasportate o dimenticate a bordo, salvo i casi di dolo o colpa grave.\par)"
        // Art. 12
        R"(\par \pard\qc\b Art. 12 - Assenza di dichiarazioni mendaci.)"
        R"(\par \pard\qj\b0 Il Cliente, consapevole delle sanzioni previste per le dichiarazioni mendaci, dichiara che i dati forniti sono veritieri e che i documenti consegnati sono originali o copie conformi e in corso di validità.\par)"
        // Art. 13
        R"(\par \pard\qc\b Art. 13 - Risoluzione del contratto.)"
        R"(\par \pard\qj\b0 Il Locatore può risolvere anticipatamente il contratto ai sensi dell'articolo 1456 del Codice civile in caso di insolvenza o di fallimento del Cliente. Il Cliente può risolvere il contratto qualora il veicolo e le sue dotazioni risultino inidonei all'uso.\par)"
        // Art. 14
        R"(\par \pard\qc\b Art. 14 - Foro di competenza.)"
        R"(\par \pard\qj\b0 Il presente contratto, di cui le presenti condizioni sono parte integrante, è regolato dalla legge e dalla giurisdizione italiana e, per quanto non previsto, dalle norme sul noleggio e sulla circolazione stradale e dal Codice civile. )"
        R"(Per qualsiasi controversia che dovesse sorgere in merito alla interpretazione ed esecuzione del presente contratto, sarà competente in via esclusiva il Tribunale del Foro di \b «txtForo»\b0 .\par)"
        // Signatures.
        R"(\par Letto, confermato e sottoscritto.\par\par IL LOCATORE\par\par __________________________________________\par FIRMA\par)"
        R"(\par Ai sensi degli artt. 1341 e ss. del Codice civile, il Cliente dichiara di aver letto attentamente e di approvare e accettare tutti gli articoli del presente contratto e, specificatamente, gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14.\par)"
        R"(\par IL CLIENTE\par\par __________________________________________\par FIRMA\par)"
        // Data protection.
        R"(\par \pard\qc\b TRATTAMENTO DEI DATI PERSONALI)"
        R"(\par \pard\qj\b0 Ai sensi del Regolamento UE 2016/679 (Regolamento Generale sulla Protezione dei Dati), di seguito denominato Legge, il Cliente, con la sottoscrizione del presente contratto, dichiara di essere stato informato che i dati forniti potranno essere oggetto di trattamento nel rispetto della Legge.)"
        R"( Titolare del trattamento, ai sensi della Legge, è \b «txtPrivacy»\b0 . Tali dati)"
        R"( saranno utilizzati per la conclusione e l'esecuzione dei contratti di noleggio, per la formazione di un archivio clienti finalizzato a tali scopi, per l'utilizzo dei sistemi di pagamento internazionali concordati e per consentire alle pubbliche autorità di notificare al Cliente responsabile i verbali delle violazioni di normative e di riscuoterne le sanzioni. Il trattamento avviene con strumenti idonei a garantire la sicurezza e la riservatezza dei dati. Il conferimento dei dati e il consenso al loro trattamento sono liberi, ma necessari per la conclusione del contratto. Il Cliente potrà in qualsiasi momento ottenere l'aggiornamento, la rettifica o la cancellazione dei propri dati.\par)"
        R"(\par IL CLIENTE\par\par __________________________________________\par FIRMA\par \pard\cf1\b\f1\fs24\par })");
    // Qt strings share their data, so returning by value copies no text. A caller that changes its
    // copy detaches it, and the template kept here stays as it was for the next print.
    return m;
}

// The values are matched by position, and the first two are both strings: swapping them would
// still compile and exchange the short mark with the description. The template goes in as a
// function, so its text is built when that function is first called and not when the dialog is
// constructed. The lambda likewise reads frmContrattiNCC at the moment it is called, so the
// contract form may be created after this dialog; while the pointer is null the lambda returns
// null. The cast to QWidget needs the form's full class, which is why its header is included
// above.
TfrmStampaContrattoNCC::TfrmStampaContrattoNCC(QWidget *owner)
    : TStampaContrattoRtf({QStringLiteral("N.C.C."), QStringLiteral("con conducente"), Tag::contrattincc,
                           QStringLiteral("Contratto_NCC.rtf"), &ModelloContrattoNCC,
                           [] { return static_cast<QWidget *>(frmContrattiNCC); }},
                          owner)
{
}
