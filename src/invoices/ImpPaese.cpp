#include "invoices/ImpPaese.h"
#include "common/Layout.h"

TfrmImpPaese *frmImpPaese = nullptr;

TfrmImpPaese::TfrmImpPaese(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella Paesi del mondo"), owner)
{
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
}
