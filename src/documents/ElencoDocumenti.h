#pragma once
// What the quote and transport-document dialogs share: the search of the open
// year, the list of documents by their flag and the export. Each kind's dialog names only its texts.
#include "common/output/EsportazioneExcel.h"
#include "common/lists/ListaSchede.h"
#include "common/forms/Etichette.h"
#include "documents/DDT.h"
#include "documents/Preventivi.h"

// The form, caller tag, list line and texts of each kind of document.
template <class TRec> struct GenereDocumento;
template <> struct GenereDocumento<TRecPreventivo> {
    static TDocumento *Form() { return frmPreventivi; }
    static QString Chiave() { return Tag::preventivi; }
    static QString Riga(const TRecPreventivo &r) { return RigaElencoPreventivi(r); }
    static QString Caption() { return QStringLiteral(" Trova preventivi in archivio"); }
    static QString TitoloRicerca() { return QStringLiteral("Riepilogo preventivi emessi"); }
    static const char *EtichettaNumero() { return "Preventivo n."; }
    // The flag that puts a document in the kind's list: pending quotes.
    static bool FlagElencato() { return true; }
    static QString CaptionElenco() { return QStringLiteral("Riepilogo preventivi in sospeso"); }
    static QString TitoloElenco() { return QStringLiteral("Riepilogo preventivi in sospeso"); }
    // The export: what it names, its caption, file and sheet.
    static constexpr bool kDDT = false;
    static QString Quali() { return QStringLiteral("preventivi"); }
    static QString CaptionEsportazione() { return QStringLiteral(" Esporta archivio preventivi in Microsoft Excel"); }
    static QString FileEsportazione() { return QStringLiteral("Preventivi.xls"); }
    static QString FoglioEsportazione() { return QStringLiteral("Riepilogo annuale preventivi"); }
};
template <> struct GenereDocumento<TRecDDT> {
    static TDocumento *Form() { return frmDDT; }
    static QString Chiave() { return Tag::ddt; }
    static QString Riga(const TRecDDT &r) { return RigaElencoDDT(r); }
    static QString Caption() { return QStringLiteral(" Trova Documenti di Trasporto in archivio"); }
    static QString TitoloRicerca() { return QStringLiteral("Riepilogo Documenti di Trasporto emessi"); }
    static const char *EtichettaNumero() { return "Documento di Trasporto n."; }
    // Documents whose goods are not delivered.
    static bool FlagElencato() { return false; }
    static QString CaptionElenco() { return QStringLiteral(" Riepilogo carichi non consegnati"); }
    static QString TitoloElenco() { return QStringLiteral("Riepilogo DDT relativi a carichi non consegnati"); }
    static constexpr bool kDDT = true;
    static QString Quali() { return QStringLiteral("Documenti di Trasporto"); }
    static QString CaptionEsportazione()
    {
        return QStringLiteral(" Esporta archivio Documenti di Trasporto in Microsoft Excel");
    }
    static QString FileEsportazione() { return QStringLiteral("DDT.xls"); }
    static QString FoglioEsportazione() { return QStringLiteral("Riepilogo DDT"); }
};

// Shows the document in its form, with its number, through the form's own load step.
template <class TRec> void MostraDocumento(const TRec &r, int numero)
{
    GenereDocumento<TRec>::Form()->CaricaScheda(r, numero);
}

// The archive of the year open in the document form.
template <class TRec> QString ArchivioDocumentiAperto()
{
    return Trim(GenereDocumento<TRec>::Form()->lblFile->text());
}

// The search of the documents of the open year by ten filters; a double click
// shows the document in its form when the caller's tag is the form's own.
template <class TRec>
class TTrovaDocumenti : public TCercaDi<TRec> {
public:
    QLineEdit *txtNumFatt, *txtData, *txtCliente, *txtViaCliente, *txtCittaCliente, *txtPagamento, *txtIvaCliente,
        *txtCodFiscCliente, *txtRiferimenti, *txtNote;

protected:
    explicit TTrovaDocumenti(QWidget *owner);
    std::optional<QString> PercorsoArchivio() const override { return ArchivioDocumentiAperto<TRec>(); }
    void ConsegnaScheda(const TRec &r, int numero) override
    {
        if (this->Chiamante() == GenereDocumento<TRec>::Chiave())
            MostraDocumento(r, numero);
    }
};

// The documents of the open year whose flag is the kind's (pending quotes,
// undelivered documents), in archive order; a double click shows the document.
template <class TRec>
class TDocumentiPerFlag : public TElencoDi<TRec> {
public:
    void FormShow() override;

protected:
    explicit TDocumentiPerFlag(QWidget *owner);
    std::optional<QString> PercorsoArchivio() const override { return ArchivioDocumentiAperto<TRec>(); }
    void ConsegnaScheda(const TRec &r, int numero) override { MostraDocumento(r, numero); }
};

// The columns of the export of documents; a few headers differ between the kinds.
std::vector<ColonnaEsportazione> ColonneDocumenti(bool ddt);

// The documents of the open year in a grid, exported to "Preventivi.xls" ("DDT.xls").
template <class TRec>
class TEsportaDocumenti : public TEsportazioneExcel {
public:
    void cmdGuidaClick() override;

protected:
    explicit TEsportaDocumenti(QWidget *owner);
    QString PercorsoArchivio() const override { return ArchivioDocumentiAperto<TRec>(); }
};

extern template class TTrovaDocumenti<TRecPreventivo>;
extern template class TTrovaDocumenti<TRecDDT>;
extern template class TDocumentiPerFlag<TRecPreventivo>;
extern template class TDocumentiPerFlag<TRecDDT>;
extern template class TEsportaDocumenti<TRecPreventivo>;
extern template class TEsportaDocumenti<TRecDDT>;
