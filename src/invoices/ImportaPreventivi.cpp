/*
 * Describes the quote import as plain data, which the constructor hands to the TImportaDocumento
 * template. The template builds the filters and copies the chosen quote's descriptions and prices.
 */
#include "invoices/ImportaPreventivi.h"

TfrmImportaPreventivi *frmImportaPreventivi = nullptr;

namespace {

DocumentoImportato preventivo()
{
    DefinizioneElenco d{QStringLiteral(" Importa dati da preventivo"), QStringLiteral("Riepilogo preventivi emessi"),
                        true, QStringLiteral("Il presente elenco contiene ")};
    // The values follow the member order of DocumentoImportato. The false is estremi, so
    // ConsegnaScheda leaves numero and data empty and the invoice receives only descriptions and
    // prices.
    return {d,
            {QStringLiteral("Importa dati da archivio annuale preventivi."),
             QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un "
                            "preventivo."),
             QStringLiteral("N.B. Ciascun documento può importare i dati da un solo preventivo."),
             [](const QString &anno) { return TRecPreventivo::Archivio(anno); }},
            QStringLiteral("Preventivo n."),
            false,
            QColor(0x42, 0x7A, 0xA8)};
}

} // namespace

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget *owner) : TImportaDocumento<TRecPreventivo>(preventivo(), owner)
{
}
