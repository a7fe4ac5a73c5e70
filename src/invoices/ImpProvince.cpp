#include "invoices/ImpProvince.h"
#include "common/Layout.h"

TfrmImpProvince *frmImpProvince = nullptr;

TfrmImpProvince::TfrmImpProvince(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella province italiane"), owner)
{
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
}
