#include "invoices/ImpTipoDocumento.h"
#include "common/Layout.h"

TfrmImpTipoDocumento *frmImpTipoDocumento = nullptr;

TfrmImpTipoDocumento::TfrmImpTipoDocumento(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella tipi di documento"), owner)
{
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
}
