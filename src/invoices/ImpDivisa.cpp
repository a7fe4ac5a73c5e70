#include "invoices/ImpDivisa.h"
#include "common/Layout.h"

TfrmImpDivisa *frmImpDivisa = nullptr;

TfrmImpDivisa::TfrmImpDivisa(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella tipi di divisa"), owner)
{
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
}
