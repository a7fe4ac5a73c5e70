#include "contracts/Privacy.h"

TfrmPrivacy *frmPrivacy = nullptr;

TfrmPrivacy::TfrmPrivacy(QWidget *owner)
    : TDialogo(QStringLiteral(" Informativa sulla Privacy"), owner)
{
}
