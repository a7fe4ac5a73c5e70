#pragma once
#include "maintenance/RiepilogoScadenze.h"

// The deadlines of the month of the day chosen on the maintenance form's calendar.
class TfrmExpMensili : public TRiepilogoScadenze {
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget *owner = nullptr);

protected:
    QString Anno() const override;
    bool Accetta(const TRecScadenza &r) const override;
};

extern TfrmExpMensili *frmExpMensili;
