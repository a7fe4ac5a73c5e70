#pragma once
#include "bookings/RiepilogoPren.h"

// The bookings of the open year picked up on the chosen day.
class TfrmRiepGiornalieroPren : public TRiepilogoPeriodo {
    Q_OBJECT
public:
    explicit TfrmRiepGiornalieroPren(QWidget *owner = nullptr);

    QComboBox *cboGiorno;

public Q_SLOTS:
    void FormShow() override;
    void btnVisualizzaClick() override;
};

extern TfrmRiepGiornalieroPren *frmRiepGiornalieroPren;
