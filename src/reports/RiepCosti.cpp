#include "reports/RiepCosti.h"

TfrmRiepCosti *frmRiepCosti = nullptr;

TfrmRiepCosti::TfrmRiepCosti(QWidget *owner)
    : TDialogo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Riepilogo incassi percepiti"), owner)
{
}
