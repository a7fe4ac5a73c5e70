#include "documents/Preventivi.h"
#include "common/Messaggi.h"
#include "common/Moduli.h"
#include "documents/AnteprimaPrev.h"
#include "documents/Crea_PDF_Prev.h"
#include "documents/DatiVeicolo.h"
#include "documents/ExpPreventivi.h"
#include "documents/Sospesi.h"
#include "documents/StampaPrev.h"
#include "documents/TrovaPreventivi.h"

DEFINE_RECORD_FIELDS(TRecPreventivo, TRECPREVENTIVO_FIELDS)

TfrmPreventivi *frmPreventivi = nullptr;

namespace {

const TestiDocumento &testi()
{
    static const TestiDocumento t{
        .tag = Tag::preventivi,
        .titolo = QStringLiteral(" ") + kProdotto + QStringLiteral(" - Archivio Preventivi"),
        .titoloNumero = QStringLiteral("Preventivo n."),
        .titoloTotale = QStringLiteral("TOTALE PREVENTIVO:"),
        .flag = QStringLiteral("In sospeso"),
        .statoFlag = QStringLiteral("Contrassegna come preventivo in sospeso."),
        .nome = QStringLiteral("del preventivo"),
        .captionNumerazione = QStringLiteral(" Impostazione inizio numerazione preventivi"),
        .tagArticolo = QStringLiteral("pre_art_"),
        .comandi = {{Cmd::Nuovo, nullptr, "Predispone la schermata per l'emissione di un nuovo preventivo."},
                    {Cmd::Salva, nullptr, "Salva o aggiorna il preventivo corrente."},
                    {Cmd::Trova, nullptr, "Trova un preventivo in archivio."},
                    {Cmd::Anteprima, nullptr, "Visualizza l'anteprima di stampa del preventivo corrente."},
                    {Cmd::Stampa, nullptr, "Stampa il preventivo corrente."},
                    {Cmd::PDF, nullptr, "Esporta il preventivo corrente in formato PDF."},
                    {Cmd::Esporta, "Esporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
                    {Cmd::Guida},
                    {Cmd::Esci}},
        .statoSospese = "Visualizza il riepilogo dei preventivi in sospeso.",
        .statoNumerazione = "Imposta il numero iniziale per la numerazione dei preventivi.",
        .statiFrecce = {"Visualizza il primo preventivo in archivio.", "Visualizza il preventivo precedente in archivio.",
                        "Visualizza il preventivo successivo in archivio.", "Visualizza l'ultimo preventivo in archivio."},
        .etichette = {"memVeicolo", "memMarca", "memColore", "memImmatricolazione", "memAlimentazione", "memTarga"},
        .dati = {"cmdDatiComputer", "Dati veicolo", "Apri la finestra per l'inserimento dei dati del veicolo."},
        .titoloGuida = QStringLiteral("Emissione di preventivi e DDT."),
        .guida = {
            QStringLiteral("Ruzazeru Trivanta Pro 4.0 dispone di due applicazioni, l'archivio dei preventivi e "
                           "l'archivio dei documenti di trasporto, che compilano e stampano su carta o in un file PDF "
                           "preventivi e documenti di trasporto. Nelle righe si possono importare gli articoli del "
                           "magazzino, aggiornando o no la giacenza, e i clienti dall'archivio anagrafico. I dati della "
                           "Ditta emittente si salvano automaticamente alla chiusura della schermata di lavoro. Per "
                           "iniziare si indica l'anno solare nel menu e si apre l'archivio di quell'anno."),
            QStringLiteral("L'applicazione per l'emissione dei preventivi comunica al cliente i costi prima della "
                           "prestazione. I preventivi hanno una numerazione progressiva propria gestita dal programma; "
                           "articoli e clienti si importano dagli archivi. Una casella contrassegna i preventivi in "
                           "sospeso, e il pulsante con la mano e la moneta li elenca tutti. Si possono indicare anche "
                           "i dati del veicolo che il cliente desidera noleggiare."),
            QStringLiteral("L'applicazione per l'emissione dei documenti di trasporto tiene l'archivio dei DDT con "
                           "una numerazione propria, l'importazione di articoli e clienti, l'elenco dei carichi non "
                           "ancora consegnati, il vettore, la destinazione, la causale del trasporto, il porto (franco "
                           "o assegnato), l'aspetto esteriore dei beni, data e ora di inizio trasporto e di consegna e "
                           "gli spazi per le firme del vettore e del destinatario."),
            QStringLiteral("Per inserire un nuovo documento in archivio si preme Nuovo, si compilano i campi e si "
                           "preme Salva. Nuovo assegna al documento un numero che conta i documenti già in archivio, "
                           "da 1 per un archivio vuoto; un numero di partenza più alto si imposta con il pulsante "
                           "della numerazione. Un documento già archiviato si modifica visualizzandolo, "
                           "correggendolo e salvandolo di nuovo."),
            QStringLiteral("E' possibile utilizzare un logo personalizzato su preventivi e documenti di trasporto e "
                           "impostare il numero di partenza della numerazione. Totali e IVA si calcolano "
                           "automaticamente con l'aliquota indicata; un articolo esente da IVA si contrassegna nella "
                           "sua casella. Gli importi sono in euro fino a quattro decimali e il totale è arrotondato al "
                           "centesimo."),
            QStringLiteral("Il calcolo del totale del documento è automatico, IVA compresa: gli importi sono in euro "
                           "fino a quattro decimali, il totale è arrotondato al centesimo e a ogni articolo si può "
                           "applicare uno sconto percentuale."),
            QStringLiteral("La funzione Trova permette di ottenere riepiloghi combinando più criteri, per esempio i "
                           "preventivi di un giorno, di un cliente o dei clienti di un comune."),
            QStringLiteral("Il pulsante con l'icona di Excel esporta tutti i documenti in archivio in un file che si "
                           "apre con qualsiasi programma in grado di leggere il formato XLS."),
        },
        .trova = [](TDocumento *f) { ApriModale<TfrmTrovaPreventivi>(f, Tag::preventivi); },
        .sospese = [](TDocumento *f) { ApriModale<TfrmSospesi>(f); },
        .anteprima = [](TDocumento *f) { ApriModale<TfrmAnteprimaPrev>(f); },
        .stampa = [](TDocumento *f) { ApriModale<TfrmStampaPrev>(f); },
        .pdf = [](TDocumento *f) { ApriModale<TfrmCrea_PDF_Prev>(f); },
        .esporta = [](TDocumento *f) { ApriModale<TfrmExpPreventivi>(f); },
        .apriDati = [](TDocumento *f) { ApriDati<TfrmDatiVeicolo>(f, Tag::preventivi); },
    };
    return t;
}

} // namespace

TfrmPreventivi::TfrmPreventivi(QWidget *owner) : TDocumento(owner, TipoRecord::Di<TRecPreventivo>(), testi())
{
    cmdDatiComputer = cmdDati;
    LEGA_CAMPI(memVeicolo, memMarca, memColore, memImmatricolazione, memAlimentazione, memTarga);
}
