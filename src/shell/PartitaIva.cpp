#include "shell/PartitaIva.h"

TfrmPartitaIva *frmPartitaIva = nullptr;

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner)
    : TDialogo(QStringLiteral(" Controllo partita IVA"), owner)
{
}
