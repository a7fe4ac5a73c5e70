/*
 * Specialises the contract search for TRecContrattoNSC; the base must be built before Filtro9()
 * can supply txtDifetti.
 */
#include "contracts/TrovaContrattiNSC.h"

TfrmTrovaContrattiNSC *frmTrovaContrattiNSC = nullptr;

TfrmTrovaContrattiNSC::TfrmTrovaContrattiNSC(QWidget *owner)
    : TTrovaContratti<TRecContrattoNSC>(
          {"Conducente supplementare:", "Difetti veicolo al rientro:", "Difetti"}, owner),
      txtDifetti(Filtro9())
{
}
