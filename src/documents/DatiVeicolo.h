#pragma once
#include "shell/Navigazione.h"

class TfrmDatiVeicolo : public TDialogo {
public:
    explicit TfrmDatiVeicolo(QWidget *owner = nullptr);
};

extern TfrmDatiVeicolo *frmDatiVeicolo;
