#include "invoices/ImpRegimeFiscale.h"
#include "common/Layout.h"

TfrmImpRegimeFiscale *frmImpRegimeFiscale = nullptr;

TfrmImpRegimeFiscale::TfrmImpRegimeFiscale(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella Regimi Fiscali"), owner)
{
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
}
