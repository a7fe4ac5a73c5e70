#include "contracts/StampaNCC.h"

TfrmStampaNCC *frmStampaNCC = nullptr;

TfrmStampaNCC::TfrmStampaNCC(QWidget *owner)
    : TDialogo(QStringLiteral(" Stampa contratto N.C.C."), owner)
{
}
