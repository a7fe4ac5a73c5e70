#include "warehouse/Sottoscorta.h"

TfrmSottoscorta *frmSottoscorta = nullptr;

TfrmSottoscorta::TfrmSottoscorta(QWidget *owner)
    : TDialogo(QStringLiteral(" Materiali in esaurimento"), owner)
{
}
