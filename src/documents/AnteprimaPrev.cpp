/*
 * Binds the shared document output form to quotes and preview.
 */
#include "documents/AnteprimaPrev.h"

TfrmAnteprimaPrev *frmAnteprimaPrev = nullptr;

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget *owner) : TStampaDocumento(ModelloDocumento::Preventivo, UscitaDocumento::Anteprima, owner) {}
