#include "invoices/ImpStatoLiquidazione.h"
#include "common/Layout.h"

TfrmImpStatoLiquidazione *frmImpStatoLiquidazione = nullptr;

TfrmImpStatoLiquidazione::TfrmImpStatoLiquidazione(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella Stati Liquidazione"), owner)
{
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
}
