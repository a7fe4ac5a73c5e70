#include "contracts/ContrattiNCC.h"

TfrmContrattiNCC *frmContrattiNCC = nullptr;

TfrmContrattiNCC::TfrmContrattiNCC(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Contratti di trivanta con conducente"), owner)
{
}
