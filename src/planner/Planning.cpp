#include "planner/Planning.h"

TfrmPlanning *frmPlanning = nullptr;

TfrmPlanning::TfrmPlanning(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Planner prenotazioni"), owner)
{
}
