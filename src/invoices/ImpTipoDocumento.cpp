#include "invoices/ImpTipoDocumento.h"

TfrmImpTipoDocumento *frmImpTipoDocumento = nullptr;

TfrmImpTipoDocumento::TfrmImpTipoDocumento(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella tipi di documento"), owner)
{
}
