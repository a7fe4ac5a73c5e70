#include "warehouse/DatiPneumatici.h"

TfrmDatiPneumatici *frmDatiPneumatici = nullptr;

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget *owner)
    : TDialogo(QStringLiteral(" Altre informazioni"), owner)
{
}
