#include "contracts/DaSaldare.h"

TfrmDaSaldare *frmDaSaldare = nullptr;

TfrmDaSaldare::TfrmDaSaldare(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo contratti N.S.C. da saldare"), owner)
{
}
