#include "shell/Numerazione.h"

TfrmNumerazione *frmNumerazione = nullptr;

TfrmNumerazione::TfrmNumerazione(QWidget *owner)
    : TDialogo(QStringLiteral(" Impostazione inizio numerazione"), owner)
{
}
