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

protected:
    // The contract without driver takes the customer's driving licence too.
    void ClienteScelto(const TRecCliente &r) override;
};

extern TfrmContrattiNSC *frmContrattiNSC;
