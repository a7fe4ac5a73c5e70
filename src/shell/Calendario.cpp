#include "shell/Calendario.h"

TfrmCalendario *frmCalendario = nullptr;

TfrmCalendario::TfrmCalendario(QWidget *owner)
    : TDialogo(QStringLiteral(" Importazione data"), owner)
{
}
