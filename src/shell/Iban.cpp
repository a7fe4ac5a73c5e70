#include "shell/Iban.h"

TfrmIban *frmIban = nullptr;

TfrmIban::TfrmIban(QWidget *owner)
    : TDialogo(QStringLiteral(" Controllo IBAN"), owner)
{
}
