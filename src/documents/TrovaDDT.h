#pragma once
#include "shell/Navigazione.h"

class TfrmTrovaDDT : public TDialogo {
public:
    explicit TfrmTrovaDDT(QWidget *owner = nullptr);
};

extern TfrmTrovaDDT *frmTrovaDDT;
