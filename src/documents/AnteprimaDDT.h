#pragma once
#include "shell/Navigazione.h"

class TfrmAnteprimaDDT : public TDialogo {
public:
    explicit TfrmAnteprimaDDT(QWidget *owner = nullptr);
};

extern TfrmAnteprimaDDT *frmAnteprimaDDT;
