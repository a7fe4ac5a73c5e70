/*
 * Declares the print window of the planner sheet and its global pointer.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmStampaPlanning : public TDialogo {
public:
    explicit TfrmStampaPlanning(QWidget *owner = nullptr);
};

extern TfrmStampaPlanning *frmStampaPlanning;
