#include "documents/AnteprimaDDT.h"

TfrmAnteprimaDDT *frmAnteprimaDDT = nullptr;

TfrmAnteprimaDDT::TfrmAnteprimaDDT(QWidget *owner) : TStampaDocumento(TipoDocumento::DDT, UscitaDocumento::Anteprima, owner) {}
