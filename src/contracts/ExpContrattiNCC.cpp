#include "contracts/ExpContrattiNCC.h"

TfrmExpContrattiNCC *frmExpContrattiNCC = nullptr;

TfrmExpContrattiNCC::TfrmExpContrattiNCC(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta archivio contratti N.C.C. in Microsoft Excel"), owner)
{
}
