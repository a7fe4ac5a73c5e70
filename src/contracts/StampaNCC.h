#pragma once
#include "contracts/FinestraContratto.h"

class TfrmStampaNCC : public TStampaContratto {
    Q_OBJECT
public:
    explicit TfrmStampaNCC(QWidget *owner = nullptr);
};

extern TfrmStampaNCC *frmStampaNCC;
