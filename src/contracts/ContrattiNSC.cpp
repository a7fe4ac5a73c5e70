#include "contracts/ContrattiNSC.h"

TfrmContrattiNSC *frmContrattiNSC = nullptr;

TfrmContrattiNSC::TfrmContrattiNSC(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Contratti di trivanta senza conducente"), owner)
{
}
