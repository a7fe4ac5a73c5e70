#pragma once
#include "contracts/FinestraContratto.h"

class TfrmStampaLav : public TStampaContratto {
    Q_OBJECT
public:
    explicit TfrmStampaLav(QWidget *owner = nullptr);
};

extern TfrmStampaLav *frmStampaLav;
