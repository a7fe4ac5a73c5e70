#include "documents/StampaDDT.h"

TfrmStampaDDT *frmStampaDDT = nullptr;

TfrmStampaDDT::TfrmStampaDDT(QWidget *owner) : TStampaDocumento(TipoDocumento::DDT, UscitaDocumento::Stampa, owner) {}
