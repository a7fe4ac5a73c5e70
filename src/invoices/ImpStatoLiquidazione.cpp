#include "invoices/ImpStatoLiquidazione.h"

TfrmImpStatoLiquidazione *frmImpStatoLiquidazione = nullptr;

TfrmImpStatoLiquidazione::TfrmImpStatoLiquidazione(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella Stati Liquidazione"), owner)
{
}
