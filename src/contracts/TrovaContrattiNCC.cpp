/*
 * Specialises the contract search for TRecContrattoNCC; the base is built first, then Filtro9()
 * supplies txtConducenteSup.
 */
#include "contracts/TrovaContrattiNCC.h"

TfrmTrovaContrattiNCC *frmTrovaContrattiNCC = nullptr;

TfrmTrovaContrattiNCC::TfrmTrovaContrattiNCC(QWidget *owner)
    : TTrovaContratti<TRecContrattoNCC>(
          {"Conducente:", "Conducente supplementare:", "ConducenteSup"}, owner),
      txtConducenteSup(Filtro9())
{
}
