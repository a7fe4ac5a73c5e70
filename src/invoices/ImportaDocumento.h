#pragma once
// The imports of a stored quote or transport document into an invoice: the
// year, ten filters, the list, then a double click hands the chosen document's
// descriptions and prices (a transport document also its number and date),
// for invoice lines 1 to 30, back to the invoice that opened it (Scelta).
#include "common/lists/ListaSchede.h"
#include "documents/RecDDT.h"
#include "documents/RecPreventivo.h"

#include <QColor>
#include <type_traits>
#include <utility>
#include <vector>

// The invoice lines an import rewrites.
inline constexpr int kLineeImportate = 30;

// What an import hands to the invoice: a transport document's number and
// date, and the descriptions and prices of the document's lines in order.
struct DocumentoInFattura {
    bool estremi = false;
    QString numero, data;
    QStringList descrizioni, prezzi;
};

// What tells one import from the other.
struct DocumentoImportato {
    DefinizioneElenco definizione;
    TestiImportazione testi;
    QString etichettaNumero; // label of txtNumFatt
    bool estremi;            // the document's number and date go into the invoice too
    QColor sfondo;           // top of the window's gradient
};

// The list line of a document is the one of the documents' own lists.
inline QString RigaDocumentoImportato(const TRecPreventivo &r) { return RigaElencoPreventivi(r); }
inline QString RigaDocumentoImportato(const TRecDDT &r) { return RigaElencoDDT(r); }

class TfrmImportaDocumento : public TfrmImportaAnno {
    Q_OBJECT
public:
    QLineEdit *txtNumFatt, *txtData, *txtCliente, *txtViaCliente, *txtCittaCliente, *txtPagamento, *txtIvaCliente,
        *txtCodFiscCliente, *txtRiferimenti, *txtNote;

    // The document chosen; set when the run ended with mrOk.
    const DocumentoInFattura &Scelta() const { return m_scelta; }

protected:
    TfrmImportaDocumento(const DefinizioneElenco &definizione, const TipoRecord &record, FunzioneRiga riga,
                         QWidget *owner);
    // The texts and the look of one kind of document.
    void Imposta(const DocumentoImportato &documento);
    bool Estremi() const { return m_estremi; }
    // Keeps the document for the invoice, prices as the line's own field
    // leaves them, and ends the modal run with mrOk.
    void ImportaInFattura(DocumentoInFattura documento);

private:
    bool m_estremi = false;
    DocumentoInFattura m_scelta;
};

template <class TRec> class TImportaDocumento : public TElencoDi<TRec, TfrmImportaDocumento> {
protected:
    TImportaDocumento(const DocumentoImportato &documento, QWidget *owner)
        : TElencoDi<TRec, TfrmImportaDocumento>(documento.definizione, RigaDocumentoImportato, owner)
    {
        this->Imposta(documento);
        this->txtNumFatt = this->AggiungiFiltro(documento.etichettaNumero, &TRec::NumFatt);
        this->txtData = this->AggiungiFiltro(QStringLiteral("Data emissione (gg/mm/aaaa):"), &TRec::Data);
        this->txtCliente =
            this->AggiungiFiltro(QStringLiteral("Cognome e nome o ragione sociale Cliente:"), &TRec::Cliente);
        this->txtViaCliente = this->AggiungiFiltro(QStringLiteral("Via e numero civico:"), &TRec::ViaCliente);
        this->txtCittaCliente = this->AggiungiFiltro(QStringLiteral("Città:"), &TRec::CittaCliente);
        this->txtPagamento = this->AggiungiFiltro(QStringLiteral("Pagamento:"), &TRec::Pagamento);
        this->txtIvaCliente = this->AggiungiFiltro(QStringLiteral("Partita IVA:"), &TRec::IvaCliente);
        this->txtCodFiscCliente = this->AggiungiFiltro(QStringLiteral("Codice fiscale:"), &TRec::CodFiscCliente);
        this->txtRiferimenti = this->AggiungiFiltro(QStringLiteral("Riferimenti:"), &TRec::Riferimenti, true);
        this->txtNote = this->AggiungiFiltro(QStringLiteral("Note:"), &TRec::Note, true);
    }

    void ConsegnaScheda(const TRec &r, int) override
    {
        DocumentoInFattura v;
        if (this->Estremi()) {
            v.estremi = true;
            v.numero = Trim(r.NumFatt);
            v.data = Trim(r.Data);
        }
        constexpr int righe = int(std::extent_v<decltype(TRec::Desc)>);
        for (int k = 0; k < righe; ++k)
            v.descrizioni << Trim(r.Desc[k]);
        for (int k = 0; k < righe; ++k)
            v.prezzi << Trim(r.Prezzo[k]);
        this->ImportaInFattura(std::move(v));
    }
};
