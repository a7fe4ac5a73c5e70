#pragma once
#include "maintenance/RiepilogoScadenze.h"

// The imminent deadlines of the current year's archive.
class TfrmExpImminenti : public TRiepilogoScadenze {
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget *owner = nullptr);

protected:
    QString Anno() const override;
    bool Accetta(const TRecScadenza &r) const override;
};

extern TfrmExpImminenti *frmExpImminenti;
