#include "fines/Multe.h"

TfrmMulte *frmMulte = nullptr;

TfrmMulte::TfrmMulte(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Ruzazeru ricorsi contro multe"), owner)
{
}
