#pragma once
// The dialog that writes the contract shown in a contract form, saved or not,
// as an RTF document beside the program and offers to open it.
#include "common/output/DialogoRtf.h"

// What sets the two kinds of document apart.
struct DocumentoContratto {
    QString sigla;                 // "N.S.C."
    QString tipo;                  // "senza conducente"
    QString tag;                   // the caller tag that lets the dialog write
    QString file;                  // "Contratto_NSC.rtf"
    QString (*modello)();          // the document, values named «txtCliente»
    QWidget *(*form)();            // the contract form the values come from
};

class TStampaContrattoRtf : public TDialogoRtf {
    Q_OBJECT
public:
    // The document's bytes from the contract form's controls, trimmed.
    QByteArray Documento() const;

public Q_SLOTS:
    // Asks, writes the document whole (or keeps the earlier one), offers to open it.
    void ScriviContrattoRtf();

protected:
    TStampaContrattoRtf(const DocumentoContratto &documento, QWidget *owner);
    void ScriviDocumento() override { ScriviContrattoRtf(); }

private:
    DocumentoContratto m_doc;
};
