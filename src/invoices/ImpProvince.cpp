#include "invoices/ImpProvince.h"

TfrmImpProvince *frmImpProvince = nullptr;

TfrmImpProvince::TfrmImpProvince(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella province italiane"), owner)
{
}
