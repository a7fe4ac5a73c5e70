/*
 * Declares a dialog class with an optional owner and its global pointer.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmStampaContrattoNSC : public TDialogo {
public:
    explicit TfrmStampaContrattoNSC(QWidget *owner = nullptr);
};

extern TfrmStampaContrattoNSC *frmStampaContrattoNSC;
