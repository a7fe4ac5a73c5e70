#pragma once
#include "common/Navigazione.h"

class TfrmStampaRicorso : public TDialogo {
public:
    explicit TfrmStampaRicorso(QWidget *owner = nullptr);
};

extern TfrmStampaRicorso *frmStampaRicorso;
