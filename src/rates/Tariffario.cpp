#include "rates/Tariffario.h"

TfrmTariffario *frmTariffario = nullptr;

TfrmTariffario::TfrmTariffario(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Tariffario Noleggi"), owner)
{
}
