/*
 * Sets the shared print window to quotes on paper.
 */
#include "documents/StampaPrev.h"

TfrmStampaPrev *frmStampaPrev = nullptr;

TfrmStampaPrev::TfrmStampaPrev(QWidget *owner) : TStampaDocumento(ModelloDocumento::Preventivo, UscitaDocumento::Stampa, owner) {}
