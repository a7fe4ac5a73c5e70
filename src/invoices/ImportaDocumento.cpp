/*
 * Holds the part of the import that does not depend on the record type: setting up the window and
 * storing the chosen document for Scelta.
 */
#include "invoices/ImportaDocumento.h"
#include "common/forms/Etichette.h"
#include "common/controls/Numeri.h"
#include "common/forms/Registro.h"

TfrmImportaDocumento::TfrmImportaDocumento(const DefinizioneElenco &definizione, const TipoRecord &record,
                                           FunzioneRiga riga, QWidget *owner)
    : TfrmImportaAnno(definizione, record, riga, owner)
{
}

void TfrmImportaDocumento::Imposta(const DocumentoImportato &documento)
{
    ImpostaAnno(documento.testi);
    SetGradient(documento.sfondo, Qt::white);
    m_estremi = documento.estremi;
}

void TfrmImportaDocumento::ImportaInFattura(DocumentoInFattura documento)
{
    for (QString &prezzo : documento.prezzi)
        prezzo = ImportoImportato(prezzo, 4, QString());
    // The result is stored before the modal run ends, so a caller that sees mrOk finds it
    // complete.
    m_scelta = std::move(documento);
    SetModalResult(mrOk);
}
