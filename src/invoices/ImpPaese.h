#pragma once
#include "common/Navigazione.h"

class TfrmImpPaese : public TDialogo {
public:
    explicit TfrmImpPaese(QWidget *owner = nullptr);
};

extern TfrmImpPaese *frmImpPaese;
