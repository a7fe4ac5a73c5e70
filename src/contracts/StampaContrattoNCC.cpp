#include "contracts/StampaContrattoNCC.h"

TfrmStampaContrattoNCC *frmStampaContrattoNCC = nullptr;

TfrmStampaContrattoNCC::TfrmStampaContrattoNCC(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta e stampa contratto N.C.C."), owner)
{
}
