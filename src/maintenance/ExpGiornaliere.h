#pragma once
#include "maintenance/RiepilogoScadenze.h"

// The deadlines of the day chosen on the maintenance form's calendar.
class TfrmExpGiornaliere : public TRiepilogoScadenze {
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget *owner = nullptr);

protected:
    QString Anno() const override;
    bool Accetta(const TRecScadenza &r) const override;
};

extern TfrmExpGiornaliere *frmExpGiornaliere;
