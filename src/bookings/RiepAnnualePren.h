#pragma once
#include "bookings/RiepilogoPren.h"

// Every booking of the open year, in order of pick-up.
class TfrmRiepAnnualePren : public TRiepilogoPren {
    Q_OBJECT
public:
    explicit TfrmRiepAnnualePren(QWidget *owner = nullptr);

public Q_SLOTS:
    void FormShow() override;
};

extern TfrmRiepAnnualePren *frmRiepAnnualePren;
