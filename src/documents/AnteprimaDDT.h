#pragma once
#include "common/Navigazione.h"

class TfrmAnteprimaDDT : public TDialogo {
public:
    explicit TfrmAnteprimaDDT(QWidget *owner = nullptr);
};

extern TfrmAnteprimaDDT *frmAnteprimaDDT;
