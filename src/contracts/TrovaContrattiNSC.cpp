#include "contracts/TrovaContrattiNSC.h"

TfrmTrovaContrattiNSC *frmTrovaContrattiNSC = nullptr;

TfrmTrovaContrattiNSC::TfrmTrovaContrattiNSC(QWidget *owner)
    : TDialogo(QStringLiteral(" Trova contratti N.S.C. in archivio"), owner)
{
}
