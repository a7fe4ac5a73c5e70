#pragma once
#include "common/Navigazione.h"

class TfrmTrovaDDT : public TDialogo {
public:
    explicit TfrmTrovaDDT(QWidget *owner = nullptr);
};

extern TfrmTrovaDDT *frmTrovaDDT;
