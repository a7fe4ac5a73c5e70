#include "reports/MenuRiepCosti.h"

TfrmMenuRiepCosti *frmMenuRiepCosti = nullptr;

TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Riepilogo incassi percepiti"), owner)
{
}
