#include "planner/StampaPlanning.h"

TfrmStampaPlanning *frmStampaPlanning = nullptr;

TfrmStampaPlanning::TfrmStampaPlanning(QWidget *owner)
    : TDialogo(QStringLiteral(" Stampa scheda corrente"), owner)
{
}
