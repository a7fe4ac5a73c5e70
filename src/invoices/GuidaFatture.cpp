#include "invoices/GuidaFatture.h"
#include "common/Moduli.h"

QString TitoloGuidaFatture() { return QStringLiteral("Applicazione Ruzazeru Fatture XML."); }

const QStringList &ParagrafiGuidaFatture()
{
    static const QStringList paragrafi = {
        QStringLiteral("L'applicazione Ruzazeru Fatture XML consente di emettere fatture elettroniche tra soggetti "
                       "titolari di partita IVA (B2B) e verso consumatori finali (B2C), e di ottenere il riepilogo "
                       "degli incassi percepiti in un determinato periodo."),
        QStringLiteral("La fattura elettronica creata con Ruzazeru Trivanta Pro 4.0 è un file XML che va inviato "
                       "tramite il Sistema di Interscambio (SdI) del portale dell'Agenzia delle Entrate, il quale "
                       "verifica la presenza dei dati obbligatori e dell'indirizzo telematico del destinatario "
                       "(Codice Destinatario o indirizzo PEC)."),
        QStringLiteral("Il Sistema di Interscambio controlla inoltre la validità delle partite IVA e dei codici "
                       "fiscali indicati e conferma l'avvenuta consegna della fattura con una ricevuta."),
        QStringLiteral("Facendo clic sul link Impostazione aliquote IVA del menu si impostano le tre aliquote IVA "
                       "da proporre nelle linee della fattura, con due decimali (ad esempio 22,00). Per i beni e "
                       "servizi esenti non occorre alcuna aliquota."),
        QStringLiteral("Premendo il pulsante Crea/Modifica Fattura Elettronica si apre la schermata di lavoro: il "
                       "pulsante Nuovo attribuisce alla fattura un numero di cinque cifre, 00001 se l'archivio è "
                       "vuoto; il pulsante N consente di impostare il numero iniziale della numerazione."),
        QStringLiteral("Accanto al numero della fattura si trovano il tipo di documento, la data di emissione e la "
                       "divisa, che si scelgono dagli elenchi o dal calendario."),
        QStringLiteral("La sezione DITTA EMITTENTE raccoglie i dati di chi emette la fattura: la casella Inserisci "
                       "in XML indica se riportare nel file la denominazione o il cognome e nome del titolare. Regime "
                       "fiscale e indirizzo della sede sono obbligatori; telefono, email, ufficio e numero REA e "
                       "stato di liquidazione sono facoltativi."),
        QStringLiteral("Il pulsante Logo carica il logo della Ditta, che viene stampato sulla copia cartacea di "
                       "cortesia della fattura, priva di valore fiscale."),
        QStringLiteral("La sezione DATI CLIENTE raccoglie i dati del cliente: anche qui la casella Inserisci in XML "
                       "indica se riportare nel file la denominazione o il cognome e nome."),
        QStringLiteral("Il campo \"Partita IVA italiana/ID fiscale estero\" può restare vuoto se si indica il codice "
                       "fiscale; senza l'uno e l'altro il file viene scartato. I soggetti esteri indicano il proprio "
                       "identificativo fiscale."),
        QStringLiteral("Il campo \"Codice Destinatario\" accoglie il codice di sette caratteri comunicato dal "
                       "cliente. Se il cliente indica un indirizzo PEC, il codice è 0000000 e va spuntata la casella "
                       "della PEC; se non si conosce alcun indirizzo, si indica soltanto 0000000."),
        QStringLiteral("Se si inserisce solo il valore \"0000000\", la fattura viene messa a disposizione del "
                       "cliente nella sua area riservata del portale e gliene va consegnata una copia di cortesia."),
        QStringLiteral("I campi riservati alla sede del cliente (indirizzo, comune, CAP, provincia e nazione) sono "
                       "obbligatori."),
        QStringLiteral("La sezione BENI E SERVIZI accoglie fino a 50 linee: il programma calcola imponibile e "
                       "prezzo totale di ogni linea. Per un'aliquota pari a zero si lascia vuoto il campo dell'IVA e "
                       "si sceglie la natura dell'operazione."),
        QStringLiteral("E' possibile velocizzare la compilazione delle voci con il pulsante accanto a ogni "
                       "descrizione, che importa un articolo dal magazzino, aggiornandone a scelta la giacenza."),
        QStringLiteral("La sezione ALTRI DATI è facoltativa: causale, dettagli del pagamento (condizioni, modalità e "
                       "importo vanno indicati insieme; il beneficiario solo se diverso dalla Ditta emittente; "
                       "l'IBAN di 27 caratteri solo per i bonifici, controllabile con il suo pulsante), bollo "
                       "virtuale e annotazioni personali, utilizzabili come filtro di ricerca."),
        QStringLiteral("La sezione RIEPILOGO IMPORTI mostra i totali per aliquota IVA, con esigibilità e riferimento "
                       "normativo di ogni riga; il pulsante Calcola esegue i calcoli e controlla tutti i dati."),
        QStringLiteral("La sezione CREAZIONE XML riporta il codice fiscale del soggetto trasmittente e il "
                       "progressivo di cinque caratteri, compilati automaticamente dal codice fiscale della Ditta e "
                       "dal numero della fattura."),
        QStringLiteral("Dopo aver indicato il codice fiscale del soggetto trasmittente, il pulsante Controlla dati "
                       "inseriti verifica i dati e abilita il pulsante Crea file XML; il nome del file viene "
                       "generato automaticamente e non va modificato."),
        QStringLiteral("Dopo aver creato il file XML, il pulsante Trasmetti Fattura Elettronica conduce al portale "
                       "dell'Agenzia delle Entrate per l'invio."),
        QStringLiteral("Una volta completata la compilazione della fattura elettronica, il pulsante Salva la "
                       "registra in archivio; la casella Saldata indica l'avvenuto pagamento. Le fatture in archivio "
                       "si richiamano con la ricerca o con le frecce e si possono salvare di nuovo."),
        QStringLiteral("Per effettuare la ricerca di una fattura in archivio si immettono parole o parti di testo in "
                       "uno o più campi; l'elenco delle fatture trovate si può stampare."),
        QStringLiteral("Il pulsante contraddistinto dall'icona di una mano con una moneta mostra l'elenco delle "
                       "fatture non ancora saldate."),
        QStringLiteral("Con il pulsante Allega file si possono allegare fino a tre file a ogni fattura."),
        QStringLiteral("Il pulsante Stampa produce un documento di sintesi della fattura su due pagine, privo di "
                       "valore fiscale."),
        QStringLiteral("Il pulsante con l'icona di Excel esporta le fatture di un periodo in un foglio in formato "
                       "XLS, apribile con i comuni programmi per l'ufficio."),
        QStringLiteral("Come già accennato, la fattura si trasmette caricando il file sul portale oppure inviandolo "
                       "per posta elettronica certificata (PEC) all'indirizzo del Sistema di Interscambio, "
                       "sdi01@pec.fatturapa.it; il Sistema risponde indicando l'indirizzo da usare per gli invii "
                       "successivi."),
        QStringLiteral("Si ribadisce che le fatture elettroniche non inviate tramite il Sistema di Interscambio si "
                       "considerano non emesse; una fattura scartata va corretta e inviata di nuovo con la stessa "
                       "data e lo stesso numero."),
        QStringLiteral("Per tutte le fatture elettroniche inviate a privati sono accettati anche i file non firmati; "
                       "per i file firmati viene verificata la validità del certificato di firma."),
        QStringLiteral("L'applicazione Riepilogo incassi percepiti mostra gli importi incassati in un periodo, "
                       "filtrabili per codice fiscale del cliente e per descrizione della prima linea."),
        QStringLiteral("Per ottenere il riepilogo delle fatture emesse si fa clic su Mostra riepilogo incassi "
                       "percepiti, si indicano il periodo e i filtri e si preme Visualizza riepilogo."),
        QStringLiteral("L'estratto conto che si ottiene riporta per ogni fattura numero, data, cliente, codice "
                       "fiscale, descrizione e totale."),
        QStringLiteral("Per ottenere il riepilogo di tutti gli importi percepiti si lasciano vuoti i filtri; il "
                       "pulsante Stampa riepilogo ne produce la stampa."),
        QStringLiteral("L'applicazione Grafici statistici fatturato mostra gli incassi mensili di un anno in un "
                       "grafico a torta o a barre tridimensionali, al lordo dell'IVA e arrotondati all'euro."),
        QStringLiteral("La prima operazione da eseguire per visualizzare i grafici statistici è indicare l'anno e "
                       "premere il pulsante Apri."),
        QStringLiteral("Il grafico che appare mostra dodici barre, una per mese; un pulsante passa al grafico a "
                       "torta e viceversa."),
        QStringLiteral("Il pulsante Stampa grafico stampa il grafico con i dati mensili."),
    };
    return paragrafi;
}

QString TestoGuidaFatture() { return ParagrafiGuida(ParagrafiGuidaFatture()); }
