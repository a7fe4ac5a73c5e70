#include "shell/Logo.h"

TfrmLogo *frmLogo = nullptr;

TfrmLogo::TfrmLogo(QWidget *owner)
    : TDialogo(QStringLiteral(" Impostazione logo"), owner)
{
}
