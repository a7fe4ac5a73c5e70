/*
 * Describes the transport document import as plain data, which the constructor hands to the
 * TImportaDocumento template; the filters and the handling of the chosen record come from there.
 */
#include "invoices/ImportaDDT.h"

TfrmImportaDDT *frmImportaDDT = nullptr;

namespace {

DocumentoImportato ddt()
{
    DefinizioneElenco d{QStringLiteral(" Importa dati da documento di trasporto"),
                        QStringLiteral("Riepilogo DDT emessi"), true, QStringLiteral("Il presente elenco contiene ")};
    // The values follow the member order of DocumentoImportato. The true is estremi, so
    // ConsegnaScheda also copies the document's number and date.
    return {d,
            {QStringLiteral("Importa dati da archivio annuale DDT."),
             QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un DDT."),
             QStringLiteral("N.B. Ciascun documento può importare i dati da un solo DDT."),
             [](const QString &anno) { return TRecDDT::Archivio(anno); }},
            QStringLiteral("DDT N."),
            true,
            QColor(0x46, 0x82, 0xB4)};
}

} // namespace

TfrmImportaDDT::TfrmImportaDDT(QWidget *owner) : TImportaDocumento<TRecDDT>(ddt(), owner) {}
