/*
 * Adds only a constructor to TfrmTabellaCodici and declares the window's global pointer.
 */
#pragma once
#include "invoices/TabellaCodici.h"

class TfrmImpRegimeFiscale : public TfrmTabellaCodici {
public:
    explicit TfrmImpRegimeFiscale(QWidget *owner = nullptr);
};

extern TfrmImpRegimeFiscale *frmImpRegimeFiscale;
