/*
 * Declares a contract print dialog and the global pointer to it.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmStampaLav : public TDialogo {
public:
    explicit TfrmStampaLav(QWidget *owner = nullptr);
};

extern TfrmStampaLav *frmStampaLav;
