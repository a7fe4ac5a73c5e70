#include "invoices/StampaFat.h"

TfrmStampaFat *frmStampaFat = nullptr;

TfrmStampaFat::TfrmStampaFat(QWidget *owner)
    : TDialogo(QStringLiteral(" Stampa fattura"), owner)
{
}
