#include "contracts/TrovaContrattiNCC.h"

TfrmTrovaContrattiNCC *frmTrovaContrattiNCC = nullptr;

TfrmTrovaContrattiNCC::TfrmTrovaContrattiNCC(QWidget *owner)
    : TTrovaContratti<TRecContrattoNCC>(
          {"Conducente:", "txtConducenteSup", "Conducente supplementare:", "ConducenteSup"}, owner),
      txtConducenteSup(Filtro9())
{
}
