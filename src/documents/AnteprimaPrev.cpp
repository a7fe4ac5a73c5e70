#include "documents/AnteprimaPrev.h"

TfrmAnteprimaPrev *frmAnteprimaPrev = nullptr;

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget *owner) : TStampaDocumento(TipoDocumento::Preventivo, UscitaDocumento::Anteprima, owner) {}
