#include "invoices/ImportaMagazzino.h"
#include "common/Numeri.h"

TfrmImportaMagazzino *frmImportaMagazzino = nullptr;

namespace {
// The characters an invoice line's unit price keeps.
constexpr int kPrezzoLinea = 15;
} // namespace

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget *owner)
    : TfrmImportaArticolo(QStringLiteral("Descrizione in fattura:"), owner), m_destinazione(owner)
{
}

TfrmImportaArticolo::Destinazione TfrmImportaMagazzino::RigaDestinazione(const TRecArticolo &r) const
{
    Destinazione d;
    const QString tag = Chiamante();
    const int linea = NumeroRiga(tag, QStringLiteral("linea"), 50);
    if (linea == 0)
        return d;
    d.form = m_destinazione;
    // The unit price as the line's own field shows it once left (4 decimals at most).
    const QString prezzo = ImportoImportato(Trim(r.Prezzo), 4, QString());
    if (prezzo.size() > kPrezzoLinea)
        d.rifiuto =
            PrezzoTroppoLungo(prezzo, kPrezzoLinea, QStringLiteral("\"Prezzo unitario\" della linea %1").arg(linea));
    const QString nn = tag.right(2);
    // The rate last: its change empties the line's total and, for a rate, its natura.
    d.valori = {{QStringLiteral("txtDescBene") + nn, Trim(r.Descrizione)},
                {QStringLiteral("txtPrezzoUni") + nn, prezzo},
                {QStringLiteral("txtPercIva") + nn, Trim(r.PercIva)}};
    return d;
}
