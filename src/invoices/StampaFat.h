#pragma once
#include "common/Navigazione.h"

class TfrmStampaFat : public TDialogo {
public:
    explicit TfrmStampaFat(QWidget *owner = nullptr);
};

extern TfrmStampaFat *frmStampaFat;
