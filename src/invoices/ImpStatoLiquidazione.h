/*
 * Gives one code table its own window type over TfrmTabellaCodici, with a global pointer.
 */
#pragma once
#include "invoices/TabellaCodici.h"

class TfrmImpStatoLiquidazione : public TfrmTabellaCodici {
public:
    explicit TfrmImpStatoLiquidazione(QWidget *owner = nullptr);
};

extern TfrmImpStatoLiquidazione *frmImpStatoLiquidazione;
