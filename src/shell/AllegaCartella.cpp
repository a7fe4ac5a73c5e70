#include "shell/AllegaCartella.h"

TfrmAllegaCartella *frmAllegaCartella = nullptr;

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner)
    : TDialogo(QStringLiteral(" Allega file"), owner)
{
}
