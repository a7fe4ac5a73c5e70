/*
 * Binds the shared document output form to transport documents and preview.
 */
#include "documents/AnteprimaDDT.h"

TfrmAnteprimaDDT *frmAnteprimaDDT = nullptr;

TfrmAnteprimaDDT::TfrmAnteprimaDDT(QWidget *owner) : TStampaDocumento(ModelloDocumento::DDT, UscitaDocumento::Anteprima, owner) {}
