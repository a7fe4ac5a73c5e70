#include "planner/AnteprimaPlanning.h"

TfrmAnteprimaPlanning *frmAnteprimaPlanning = nullptr;

TfrmAnteprimaPlanning::TfrmAnteprimaPlanning(QWidget *owner)
    : TDialogo(QStringLiteral(" Anteprima di stampa"), owner)
{
}
