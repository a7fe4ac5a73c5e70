#pragma once
#include "common/Navigazione.h"

class TfrmExpDDT : public TDialogo {
public:
    explicit TfrmExpDDT(QWidget *owner = nullptr);
};

extern TfrmExpDDT *frmExpDDT;
