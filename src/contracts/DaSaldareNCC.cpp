#include "contracts/DaSaldareNCC.h"

TfrmDaSaldareNCC *frmDaSaldareNCC = nullptr;

TfrmDaSaldareNCC::TfrmDaSaldareNCC(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo contratti N.C.C. da saldare"), owner)
{
}
