#include "contracts/TrovaContrattiNCC.h"

TfrmTrovaContrattiNCC *frmTrovaContrattiNCC = nullptr;

TfrmTrovaContrattiNCC::TfrmTrovaContrattiNCC(QWidget *owner)
    : TDialogo(QStringLiteral(" Trova contratti N.C.C. in archivio"), owner)
{
}
