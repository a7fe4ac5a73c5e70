/*
 * Declares the dialog that prints the contract with driver, and its global pointer.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmStampaContrattoNCC : public TDialogo {
public:
    explicit TfrmStampaContrattoNCC(QWidget *owner = nullptr);
};

extern TfrmStampaContrattoNCC *frmStampaContrattoNCC;
