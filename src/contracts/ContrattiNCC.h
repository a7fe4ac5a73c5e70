#pragma once
#include "contracts/Contratto.h"
#include "contracts/RecContrattoNCC.h"

// The contracts with driver of one year.
class TfrmContrattiNCC : public TContratto {
    Q_OBJECT
public:
    explicit TfrmContrattiNCC(QWidget *owner = nullptr);

    // The second driver, the daily charge and the planned distance.
    CONTROLLI_SCHEDA(CONTRATTONCC_PROPRI)
    QPushButton *btnCalcolaKm;

public Q_SLOTS:
    void btnCalcolaKmClick();
};

extern TfrmContrattiNCC *frmContrattiNCC;
