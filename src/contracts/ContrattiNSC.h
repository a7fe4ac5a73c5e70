#pragma once
#include "contracts/Contratto.h"
#include "contracts/RecContrattoNSC.h"

// The contracts without driver of one year.
class TfrmContrattiNSC : public TContratto {
    Q_OBJECT
public:
    explicit TfrmContrattiNSC(QWidget *owner = nullptr);

    // Driving licence, filled by the customer picker; fuel level and defects.
    CONTROLLI_SCHEDA(CONTRATTONSC_PROPRI)
    ClickLabel *btnPrivacy;

public Q_SLOTS:
    void btnPrivacyClick();
};

extern TfrmContrattiNSC *frmContrattiNSC;
