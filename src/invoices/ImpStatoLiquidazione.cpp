/*
 * Opens the inherited code-table window on Tabella::StatiLiquidazione, with no behaviour added.
 */
#include "invoices/ImpStatoLiquidazione.h"

TfrmImpStatoLiquidazione *frmImpStatoLiquidazione = nullptr;

TfrmImpStatoLiquidazione::TfrmImpStatoLiquidazione(QWidget *owner) : TfrmTabellaCodici(Tabella::StatiLiquidazione, owner) {}
