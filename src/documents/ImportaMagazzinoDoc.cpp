#include "documents/ImportaMagazzinoDoc.h"
#include "documents/DDT.h"
#include "documents/Preventivi.h"

TfrmImportaMagazzinoDoc *frmImportaMagazzinoDoc = nullptr;

namespace {
// The characters a document line's price keeps.
constexpr int kPrezzoRiga = 10;
} // namespace

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget *owner)
    : TfrmImportaArticolo(QStringLiteral("Descrizione:"), owner)
{
}

TfrmImportaArticolo::Destinazione TfrmImportaMagazzinoDoc::RigaDestinazione(const TRecArticolo &r) const
{
    const QString tag = Chiamante();
    Destinazione d;
    int riga = NumeroRiga(tag, QStringLiteral("pre_art_"), 30);
    if (riga > 0) {
        d.form = frmPreventivi;
    } else if ((riga = NumeroRiga(tag, QStringLiteral("ddt_art_"), 30)) > 0) {
        d.form = frmDDT;
    } else {
        return d;
    }
    const QString nn = tag.right(2);
    const QString prezzo = Trim(r.Prezzo);
    // The price goes into the line as stored; one that does not fit is refused, never cut.
    if (prezzo.size() > kPrezzoRiga)
        d.rifiuto = PrezzoTroppoLungo(prezzo, kPrezzoRiga, QStringLiteral("\"Prezzo\" della riga %1").arg(riga));
    d.valori = {{QStringLiteral("txtCodice") + nn, Trim(r.Codice)},
                {QStringLiteral("txtDesc") + nn, Trim(r.Descrizione)},
                {QStringLiteral("txtPrezzo") + nn, prezzo}};
    return d;
}
