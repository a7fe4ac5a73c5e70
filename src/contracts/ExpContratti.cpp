#include "contracts/ExpContratti.h"

TfrmExpContratti *frmExpContratti = nullptr;

TfrmExpContratti::TfrmExpContratti(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta archivio contratti N.S.C. in Microsoft Excel"), owner)
{
}
