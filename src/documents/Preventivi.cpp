/*
 * Defines what makes the shared document form a quote form: its texts, the hidden vehicle labels
 * and the dialogs its commands open. All of this sits in one TestiDocumento table that the
 * constructor passes to TDocumento, whose code then works from it. The form is built in steps, and
 * the quote adds one of its own after those of the base.
 */
#include "documents/Preventivi.h"
#include "common/forms/Etichette.h"
#include "common/controls/Moduli.h"
#include "documents/AnteprimaPrev.h"
#include "documents/Crea_PDF_Prev.h"
#include "documents/DatiVeicolo.h"
#include "documents/ExpPreventivi.h"
#include "documents/Sospesi.h"
#include "documents/StampaPrev.h"
#include "documents/TrovaPreventivi.h"

TfrmPreventivi *frmPreventivi = nullptr;

namespace {

// TDocumento keeps a reference to this table, not a copy, so it must live as long as the form; the
// static local ensures that and is built on the first call.
const TestiDocumento &testi()
{
    // Designated initializers must follow the order in which TestiDocumento declares its members.
    // euroNelleDescrizioni is not named here and so keeps its default, false. The dialog openers
    // are lambdas without captures, since only those convert to the plain function pointers of
    // Apertura; the form reaches them as an argument.
    static const TestiDocumento t{
        .tag = Tag::preventivi,
        .titolo = QStringLiteral(" ") + kProdotto + QStringLiteral(" - Archivio Preventivi"),
        .titoloNumero = QStringLiteral("Preventivo n."),
        .titoloTotale = QStringLiteral("TOTALE PREVENTIVO:"),
        .flag = QStringLiteral("In sospeso"),
        .statoFlag = QStringLiteral("Contrassegna come preventivo in sospeso."),
        .nome = QStringLiteral("del preventivo"),
        .un = QStringLiteral("un preventivo"),
        .il = QStringLiteral("il preventivo"),
        .captionNumerazione = QStringLiteral(" Impostazione inizio numerazione preventivi"),
        .tagArticolo = QStringLiteral("pre_art_"),
        .statoCliente = QStringLiteral("Importa i dati del cliente e del veicolo dall'archivio anagrafico."),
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
        .guida = GuidaDocumenti(),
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

// Delegates to the stepwise constructor and then runs the steps to the end, so the form is
// complete on return. A caller that passes APassi gets the form with its steps pending and must
// advance them through ProssimoPasso.
TfrmPreventivi::TfrmPreventivi(QWidget *owner) : TfrmPreventivi(owner, APassi{}) { PassiCostruzione().Completa(); }

TfrmPreventivi::TfrmPreventivi(QWidget *owner, APassi) : TDocumento(owner, TipoRecord::Di<TRecPreventivo>(), testi(), APassi{})
{
    // The second name for the data button is set in a step and not in the constructor body,
    // because the base builds its controls in steps that may still be pending at that point. It
    // must stay after the base's steps, or it would copy a pointer not yet set.
    PassiCostruzione().Aggiungi([this] {
        cmdDatiComputer = cmdDati;
    });
}
