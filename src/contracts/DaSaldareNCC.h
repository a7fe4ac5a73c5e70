#pragma once
#include "shell/Navigazione.h"

class TfrmDaSaldareNCC : public TDialogo {
public:
    explicit TfrmDaSaldareNCC(QWidget *owner = nullptr);
};

extern TfrmDaSaldareNCC *frmDaSaldareNCC;
