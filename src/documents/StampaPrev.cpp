#include "documents/StampaPrev.h"

TfrmStampaPrev *frmStampaPrev = nullptr;

TfrmStampaPrev::TfrmStampaPrev(QWidget *owner) : TStampaDocumento(TipoDocumento::Preventivo, UscitaDocumento::Stampa, owner) {}
