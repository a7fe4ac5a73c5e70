/*
 * Sets the shared print window to transport documents on paper.
 */
#include "documents/StampaDDT.h"

TfrmStampaDDT *frmStampaDDT = nullptr;

TfrmStampaDDT::TfrmStampaDDT(QWidget *owner) : TStampaDocumento(ModelloDocumento::DDT, UscitaDocumento::Stampa, owner) {}
