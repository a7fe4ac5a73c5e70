#pragma once
#include "planner/SchedaPlanning.h"

// Shows the planner sheet in the preview window, then closes.
class TfrmAnteprimaPlanning : public TFinestraPlanning {
    Q_OBJECT
public:
    explicit TfrmAnteprimaPlanning(QWidget *owner = nullptr);

public Q_SLOTS:
    void btnStampaClick() override;
};

extern TfrmAnteprimaPlanning *frmAnteprimaPlanning;
