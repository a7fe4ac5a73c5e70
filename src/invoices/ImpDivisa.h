/*
 * Declares a TfrmTabellaCodici window with its own constructor and global pointer.
 */
#pragma once
#include "invoices/TabellaCodici.h"

class TfrmImpDivisa : public TfrmTabellaCodici {
public:
    explicit TfrmImpDivisa(QWidget *owner = nullptr);
};

extern TfrmImpDivisa *frmImpDivisa;
