#include "invoices/ImportaMagazzino.h"
#include "common/Numeri.h"

TfrmImportaMagazzino *frmImportaMagazzino = nullptr;

namespace {
// The characters an invoice line's unit price keeps.
constexpr int kPrezzoLinea = 15;
} // namespace

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget *owner)
    : TfrmImportaArticolo(QStringLiteral("Descrizione in fattura:"), owner)
{
}

void TfrmImportaMagazzino::Destina(QWidget *form, Linea linea)
{
    m_form = form;
    m_linea = std::move(linea);
}

TfrmImportaArticolo::Destinazione TfrmImportaMagazzino::RigaDestinazione(const TRecArticolo &r) const
{
    Destinazione d;
    const QString tag = Chiamante();
    const int linea = NumeroRiga(tag, QStringLiteral("linea"), 50);
    if (linea == 0 || !m_linea)
        return d;
    d.form = m_form;
    // The unit price as the line's own field shows it once left (4 decimals at most).
    const QString prezzo = ImportoImportato(Trim(r.Prezzo), 4, QString());
    if (prezzo.size() > kPrezzoLinea)
        d.rifiuto =
            PrezzoTroppoLungo(prezzo, kPrezzoLinea, QStringLiteral("\"Prezzo unitario\" della linea %1").arg(linea));
    d.valori = m_linea(linea, {Trim(r.Descrizione), prezzo, Trim(r.PercIva)});
    return d;
}
