#pragma once
#include "common/Navigazione.h"

class TfrmImpPaese : public TDialogo {
public:
    explicit TfrmImpPaese(QWidget *owner = nullptr);
    QLabel *lblMemory;
};

extern TfrmImpPaese *frmImpPaese;
