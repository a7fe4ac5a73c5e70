#include "maintenance/Scadenzario.h"

TfrmScadenzario *frmScadenzario = nullptr;

TfrmScadenzario::TfrmScadenzario(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Scadenzario Manutenzioni"), owner)
{
}
