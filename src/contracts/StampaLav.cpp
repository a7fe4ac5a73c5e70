#include "contracts/StampaLav.h"

TfrmStampaLav *frmStampaLav = nullptr;

TfrmStampaLav::TfrmStampaLav(QWidget *owner)
    : TDialogo(QStringLiteral(" Stampa contratto N.S.C."), owner)
{
}
