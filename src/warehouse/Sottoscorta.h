#pragma once
#include "warehouse/ElencoArticoli.h"

// The articles whose stock is at or below their low-stock threshold.
class TfrmSottoscorta : public TfrmElencoArticoli {
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget *owner = nullptr);

protected:
    bool Riempi() override;
};

extern TfrmSottoscorta *frmSottoscorta;
