/*
 * Declares a thin TfrmTabellaCodici subclass and the global pointer to it.
 */
#pragma once
#include "invoices/TabellaCodici.h"

class TfrmImpProvince : public TfrmTabellaCodici {
public:
    explicit TfrmImpProvince(QWidget *owner = nullptr);
};

extern TfrmImpProvince *frmImpProvince;
