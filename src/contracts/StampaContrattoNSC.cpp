#include "contracts/StampaContrattoNSC.h"

TfrmStampaContrattoNSC *frmStampaContrattoNSC = nullptr;

TfrmStampaContrattoNSC::TfrmStampaContrattoNSC(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta e stampa contratto N.S.C."), owner)
{
}
