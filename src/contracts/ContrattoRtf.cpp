/*
 * Supplies a dialog with its texts and builds the RTF document from the contract form. The two
 * kinds of contract share this code and differ in the DocumentoContratto passed in.
 */
#include "contracts/ContrattoRtf.h"
#include "common/storage/AppDir.h"

// The base is built from the parameter because m_doc is initialised after it.
TStampaContrattoRtf::TStampaContrattoRtf(const DocumentoContratto &documento, QWidget *owner)
    : TDialogoRtf(QStringLiteral(" Esporta e stampa contratto ") + documento.sigla,
                  {QStringLiteral("Esporta e stampa"), QStringLiteral("Contratto ") + documento.sigla,
                   QStringLiteral("Il pulsante sottostante esporta il contratto in un documento in formato RTF."),
                   QStringLiteral("Il testo potrà essere modificato prima di stamparlo su carta.")},
                  documento.tag, owner),
      m_doc(documento)
{
}

QByteArray TStampaContrattoRtf::Documento() const
{
    // Template and form are fetched at each call, so the bytes reflect the controls at that
    // moment.
    return DocumentoDaForm(m_doc.modello(), m_doc.form());
}

void TStampaContrattoRtf::ScriviContrattoRtf()
{
    EsportaDocumentoRtf(QStringLiteral("del contratto di trivanta ") + m_doc.tipo,
                        QStringLiteral("del contratto ") + m_doc.sigla, AppDir() + m_doc.file,
                        [this] { return Documento(); });
}
