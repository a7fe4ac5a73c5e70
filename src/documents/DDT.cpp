/*
 * Adapts the common document form to transport documents, mostly with data. One table gives
 * TDocumento its captions, status texts, commands, hidden label names and the functions that open
 * this kind's dialogs. Construction runs in steps: the base class queues its own, then this class
 * adds one that sets the rules of the number and date fields.
 */
#include "documents/DDT.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/controls/FiltroIncollato.h"
#include "common/forms/Etichette.h"
#include "common/controls/Moduli.h"
#include "common/controls/Tasti.h"
#include "documents/AnteprimaDDT.h"
#include "documents/Crea_PDF_DDT.h"
#include "documents/DatiTrasporto.h"
#include "documents/ExpDDT.h"
#include "documents/SospesiDDT.h"
#include "documents/StampaDDT.h"
#include "documents/TrovaDDT.h"

TfrmDDT *frmDDT = nullptr;

namespace {

// The names in .etichette become hidden labels that hold the transport data. The transport data
// dialog reads and writes them by the same names, so a name must change in both places. The tag
// passed by .apriDati must likewise be the one that dialog expects, or its Apply button writes
// nothing back.
const TestiDocumento &testi()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for as long as a form may use it.
    static const TestiDocumento t{
        .tag = Tag::ddt,
        .titolo = QStringLiteral(" ") + kProdotto + QStringLiteral(" - Archivio Documenti di Trasporto"),
        .titoloNumero = QStringLiteral("DDT n."),
        .titoloTotale = QStringLiteral("TOTALE DDT:"),
        .flag = QStringLiteral("Consegnato"),
        .statoFlag = QStringLiteral("Contrassegna come consegnata la merce del Documento di Trasporto."),
        .nome = QStringLiteral("del Documento di Trasporto"),
        .un = QStringLiteral("un documento di trasporto"),
        .il = QStringLiteral("il documento di trasporto"),
        .captionNumerazione = QStringLiteral(" Impostazione inizio numerazione Documenti di Trasporto"),
        .tagArticolo = QStringLiteral("ddt_art_"),
        .statoCliente = QStringLiteral("Importa i dati del cliente dall'archivio anagrafico."),
        .euroNelleDescrizioni = true,
        .comandi = {{Cmd::Nuovo, nullptr, "Predispone la schermata per l'emissione di un nuovo Documento di Trasporto."},
                    {Cmd::Salva, nullptr, "Salva o aggiorna il Documento di Trasporto corrente."},
                    {Cmd::Trova, nullptr, "Trova un Documento di Trasporto in archivio."},
                    {Cmd::Anteprima, nullptr, "Visualizza l'anteprima di stampa del Documento di Trasporto corrente."},
                    {Cmd::Stampa, nullptr, "Stampa il Documento di Trasporto corrente."},
                    {Cmd::PDF, nullptr, "Esporta il Documento di Trasporto corrente in formato PDF."},
                    {Cmd::Esporta, "Esporta",
                     "Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel."},
                    {Cmd::Guida},
                    {Cmd::Esci}},
        .statoSospese = "Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati.",
        .statoNumerazione = "Imposta il numero iniziale per la numerazione dei Documenti di Trasporto.",
        .statiFrecce = {"Visualizza il primo Documento di Trasporto in archivio.",
                        "Visualizza il Documento di Trasporto precedente in archivio.",
                        "Visualizza il Documento di Trasporto successivo in archivio.",
                        "Visualizza l'ultimo Documento di Trasporto in archivio."},
        .etichette = {"memVettore", "memDestinazione", "memCausale", "memAspetto", "memOraPartenza",
                      "memOraConsegna", "memPorto"},
        .dati = {"cmdDatiTrasporto", "Dati trasporto", "Apri la finestra per l'inserimento dei dati del trasporto."},
        .titoloGuida = QStringLiteral("Emissione di preventivi e DDT."),
        .guida = GuidaDocumenti(),
        .trova = [](TDocumento *f) { ApriModale<TfrmTrovaDDT>(f, Tag::ddt); },
        .sospese = [](TDocumento *f) { ApriModale<TfrmSospesiDDT>(f); },
        .anteprima = [](TDocumento *f) { ApriModale<TfrmAnteprimaDDT>(f); },
        .stampa = [](TDocumento *f) { ApriModale<TfrmStampaDDT>(f); },
        .pdf = [](TDocumento *f) { ApriModale<TfrmCrea_PDF_DDT>(f); },
        .esporta = [](TDocumento *f) { ApriModale<TfrmExpDDT>(f); },
        .apriDati = [](TDocumento *f) { ApriDati<TfrmDatiTrasporto>(f, Tag::ddt); },
    };
    return t;
}

} // namespace

// Delegates to the stepwise constructor, then runs the queued steps at once, so the caller gets a
// finished form.
TfrmDDT::TfrmDDT(QWidget *owner) : TfrmDDT(owner, APassi{}) { PassiCostruzione().Completa(); }

TfrmDDT::TfrmDDT(QWidget *owner, APassi) : TDocumento(owner, TipoRecord::Di<TRecDDT>(), testi(), APassi{})
{
    // Queued after the steps of the base constructor, because it uses controls that those steps
    // create. The step captures this and runs later, so nothing here may rely on locals of the
    // constructor.
    PassiCostruzione().Aggiungi([this] {
        // cmdDati is set in creaTesta, a base step; copied in the constructor body, it would not
        // yet point to the button.
        cmdDatiTrasporto = cmdDati;
        // The number takes letters and digits, upper-cased, ten of them by typing.
        FiltroCampo(txtNumFatt, FiltroAlfanumerico);
        LimiteDigitazione(txtNumFatt, 10);
        MaiuscoleTrim(txtNumFatt);
        // The date comes only from the pickers.
        CampoData(txtData, this, Tag::dataddt);
    });
}
