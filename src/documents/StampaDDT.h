#pragma once
#include "common/Navigazione.h"

class TfrmStampaDDT : public TDialogo {
public:
    explicit TfrmStampaDDT(QWidget *owner = nullptr);
};

extern TfrmStampaDDT *frmStampaDDT;
