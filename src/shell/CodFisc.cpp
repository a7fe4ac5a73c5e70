#include "shell/CodFisc.h"

TfrmCodFisc *frmCodFisc = nullptr;

TfrmCodFisc::TfrmCodFisc(QWidget *owner)
    : TDialogo(QStringLiteral(" Controllo codice fiscale"), owner)
{
}
