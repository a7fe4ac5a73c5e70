#pragma once
#include "bookings/RiepilogoPren.h"

// The bookings of the open year picked up in the chosen month.
class TfrmRiepMensilePren : public TRiepilogoPeriodo {
    Q_OBJECT
public:
    explicit TfrmRiepMensilePren(QWidget *owner = nullptr);

public Q_SLOTS:
    void btnVisualizzaClick() override;
};

extern TfrmRiepMensilePren *frmRiepMensilePren;
