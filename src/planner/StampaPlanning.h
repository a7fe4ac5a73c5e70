#pragma once
#include "planner/SchedaPlanning.h"

// Prints the planner sheet through the print dialog, then closes.
class TfrmStampaPlanning : public TFinestraPlanning {
    Q_OBJECT
public:
    explicit TfrmStampaPlanning(QWidget *owner = nullptr);

public Q_SLOTS:
    void btnStampaClick() override;
};

extern TfrmStampaPlanning *frmStampaPlanning;
