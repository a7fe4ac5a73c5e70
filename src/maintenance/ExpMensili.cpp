#include "maintenance/ExpMensili.h"

TfrmExpMensili *frmExpMensili = nullptr;

TfrmExpMensili::TfrmExpMensili(QWidget *owner)
    : TDialogo(QStringLiteral(" Scadenze del mese"), owner)
{
}
