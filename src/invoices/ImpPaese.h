/*
 * Declares a thin TfrmTabellaCodici subclass and the global pointer to it.
 */
#pragma once
#include "invoices/TabellaCodici.h"

class TfrmImpPaese : public TfrmTabellaCodici {
public:
    explicit TfrmImpPaese(QWidget *owner = nullptr);
};

extern TfrmImpPaese *frmImpPaese;
