/*
 * Implements the search, the list by flag and the export once for both kinds of document, as
 * templates over the record type. Each constructor takes its captions and line format from
 * GenereDocumento and hands them to a generic base dialog, which does the listing or exporting.
 * The archive path comes from the document form's lblFile, so a year must have been opened there
 * first. The instantiations at the end produce the code for quotes and transport documents.
 */
#include "documents/ElencoDocumenti.h"
#include "common/output/GuidaEsportazione.h"

#include <type_traits>

// ---- the search --------------------------------------------------------------

template <class TRec>
TTrovaDocumenti<TRec>::TTrovaDocumenti(QWidget *owner)
    : TCercaDi<TRec>({GenereDocumento<TRec>::Caption(), GenereDocumento<TRec>::TitoloRicerca(), true,
                      QStringLiteral("Il presente elenco contiene ")},
                     GenereDocumento<TRec>::Riga, owner)
{
    // Each filter ties a label to a record field through a pointer to member, so both record types
    // must have fields with these names. The base class depends on TRec, hence the explicit this->
    // on each call.
    txtNumFatt = this->AggiungiFiltro(GenereDocumento<TRec>::EtichettaNumero(), &TRec::NumFatt);
    txtData = this->AggiungiFiltro("Data emissione (gg/mm/aaaa):", &TRec::Data);
    txtCliente = this->AggiungiFiltro("Cognome e nome o ragione sociale Cliente:", &TRec::Cliente);
    txtViaCliente = this->AggiungiFiltro("Via e numero civico:", &TRec::ViaCliente);
    txtCittaCliente = this->AggiungiFiltro("Città:", &TRec::CittaCliente);
    txtPagamento = this->AggiungiFiltro("Pagamento:", &TRec::Pagamento);
    txtIvaCliente = this->AggiungiFiltro("Partita IVA:", &TRec::IvaCliente);
    txtCodFiscCliente = this->AggiungiFiltro("Codice fiscale:", &TRec::CodFiscCliente);
    txtRiferimenti = this->AggiungiFiltro("Riferimenti:", &TRec::Riferimenti);
    txtNote = this->AggiungiFiltro("Note:", &TRec::Note);
}

// ---- the list by flag --------------------------------------------------------

template <class TRec>
TDocumentiPerFlag<TRec>::TDocumentiPerFlag(QWidget *owner)
    : TElencoDi<TRec>(
          [] {
              // The lambda builds the definition inside the initializer list, so that ordinata can
              // be cleared before the base receives it; the list then keeps the archive's order.
              DefinizioneElenco d{GenereDocumento<TRec>::CaptionElenco(), GenereDocumento<TRec>::TitoloElenco(), false};
              d.ordinata = false;
              return d;
          }(),
          GenereDocumento<TRec>::Riga, owner)
{
}

// Runs the base's FormShow, then lists the records whose trimmed Saldata equals the text FlagSiNo
// gives for the kind's flag: true for quotes, false for transport documents. The focus moves to
// the search box only when ElencaSe returns true. The predicate holds flag by reference, so it
// must not outlive this call.
template <class TRec> void TDocumentiPerFlag<TRec>::FormShow()
{
    TfrmElenco::FormShow();
    const QString flag = FlagSiNo(GenereDocumento<TRec>::FlagElencato());
    // Only the flag's exact text lists a document.
    if (this->ElencaSe([&flag](const TRec &r) { return Trim(r.Saldata) == flag; }))
        this->txtTrova->setFocus();
}

// ---- the export --------------------------------------------------------------

std::vector<ColonnaEsportazione> ColonneDocumenti(bool ddt)
{
    // One row per column: control name, screen header and width, file header and width, record
    // field. A null file header becomes an empty string in the column built below.
    struct Colonna {
        const char *nome, *schermo;
        int griglia;
        const char *file;
        int larghezzaFile;
        const char *campo;
    };
    // The order of the rows matters, because the loop below picks editable and right-aligned
    // columns by index. A row inserted before the notes shifts those ranges, and the bounds must
    // move with it.
    const Colonna tabella[] = {
        {"colNumFatt", ddt ? "DDT n." : "Preventivo n.", 160, nullptr, 160, "NumFatt"},
        {"colData", "Data emissione", 120, nullptr, 120, "Data"},
        {"colDitta", "Ditta emittente", 250, nullptr, 250, "Ditta"},
        {"colCittaDitta", "Città", 250, nullptr, 250, "CittaDitta"},
        {"colIvaDitta", "Partita IVA", 150, nullptr, 150, "IvaDitta"},
        {"colCodFiscDitta", "Codice fiscale", 150, nullptr, 150, "CodFiscDitta"},
        {"colCliente", "Cognome e nome o ragione sociale Cliente", 250, "Cognome e nome Cliente", 250, "Cliente"},
        {"colViaCliente", "Via e numero civico", 250, nullptr, 250, "ViaCliente"},
        {"colCapCliente", "CAP", 100, nullptr, 70, "CapCliente"},
        {"colCittaCliente", "Città", 250, nullptr, 250, "CittaCliente"},
        {"colProvCliente", "Prov.", 50, nullptr, 50, "ProvCliente"},
        {"colIvaCliente", "Partita IVA Cliente", 150, nullptr, 150, "IvaCliente"},
        {"colCodFiscCliente", "Codice fiscale Cliente", 150, nullptr, 150, "CodFiscCliente"},
        {"colRiferimenti", "Riferimenti", 250, nullptr, 250, "Riferimenti"},
        {"colPagamento", "Pagamento", 250, nullptr, 250, "Pagamento"},
        {"colBanca", "Banca d'appoggio", 250, nullptr, 250, "Banca"},
        {"colIban", "IBAN", 250, nullptr, 250, "Iban"},
        {"colTotImponibile", "Totale imponibile", 150, nullptr, 150, "TotImponibile"},
        {"colPercIva", "% IVA", 100, nullptr, 100, "PercIva"},
        {"colTotImposta", "Totale imposta", 150, nullptr, 150, "TotImposta"},
        {"colTotIva", "Totale IVA inclusa", 150, nullptr, 150, "TotIva"},
        {"colTotEsente", "Totale esente", 150, nullptr, 150, "TotEsente"},
        {"colTotFattura", ddt ? "TOTALE NDC" : "TOTALE PREVENTIVO", 150, ddt ? "TOTALE DDT" : nullptr, 150,
         "TotFattura"},
        {"colNote", "Note", 350, nullptr, 350, "Note"},
        {"colSaldata", ddt ? "Consegnato" : "In sospeso", 100, nullptr, 100, "Saldata"},
    };
    std::vector<ColonnaEsportazione> colonne;
    for (std::size_t i = 0; i < std::size(tabella); ++i) {
        const Colonna &c = tabella[i];
        // Headers go through fromUtf8 because some, such as "Città", hold accented letters;
        // control and field names are plain ASCII. As an example of the ranges, colTotImponibile
        // has index 17 and is right-aligned but not editable, colTotImposta at 19 is both, and
        // colNote at 23 is editable only.
        ColonnaEsportazione col{QString::fromLatin1(c.nome), QString::fromUtf8(c.schermo), c.griglia,
                                c.larghezzaFile,
                                // Columns 20 to 25 can be changed on screen before the export.
                                i >= 19, {QString::fromLatin1(c.campo)}, QString(),
                                c.file ? QString::fromUtf8(c.file) : QString()};
        // The six amounts, columns 18 to 23, stand right in the file.
        col.destra = i >= 17 && i <= 22;
        colonne.push_back(std::move(col));
    }
    return colonne;
}

// The export base is not a template, so it learns the record type at run time from TipoRecord and
// reaches the values through the field names in the columns.
template <class TRec>
TEsportaDocumenti<TRec>::TEsportaDocumenti(QWidget *owner)
    : TEsportazioneExcel({GenereDocumento<TRec>::CaptionEsportazione(), TipoRecord::Di<TRec>(),
                          GenereDocumento<TRec>::FileEsportazione(), GenereDocumento<TRec>::FoglioEsportazione(),
                          ColonneDocumenti(GenereDocumento<TRec>::kDDT)},
                         owner)
{
}

// Both kinds share this help; the plural from Quali() completes the title and the body.
template <class TRec> void TEsportaDocumenti<TRec>::cmdGuidaClick()
{
    const QString quali = GenereDocumento<TRec>::Quali();
    MostraGuidaEsportazione(this, QStringLiteral("Esportazione archivio ") + quali
                                      + QStringLiteral(" in Microsoft Excel."),
                            QStringLiteral("Il pulsante Esporta archivio consente di esportare tutti i ") + quali
                                + QStringLiteral(" emessi in un anno solare in un foglio di lavoro di Microsoft Excel, "
                                                 "che potrà essere aperto con qualsiasi software in grado di gestire "
                                                 "i file in formato XLS (ad esempio, con Open Office, Libre Office o "
                                                 "Microsoft Office)."));
}

// The header declares these same six instantiations extern, so other files rely on the code
// generated here. A further kind of document needs its lines in both places, or linking fails.
template class TTrovaDocumenti<TRecPreventivo>;
template class TTrovaDocumenti<TRecDDT>;
template class TDocumentiPerFlag<TRecPreventivo>;
template class TDocumentiPerFlag<TRecDDT>;
template class TEsportaDocumenti<TRecPreventivo>;
template class TEsportaDocumenti<TRecDDT>;
