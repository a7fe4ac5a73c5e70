#pragma once
#include "shell/Navigazione.h"

class TfrmImpPaese : public TDialogo {
public:
    explicit TfrmImpPaese(QWidget *owner = nullptr);
};

extern TfrmImpPaese *frmImpPaese;
