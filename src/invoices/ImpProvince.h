#pragma once
#include "common/Navigazione.h"

class TfrmImpProvince : public TDialogo {
public:
    explicit TfrmImpProvince(QWidget *owner = nullptr);
    QLabel *lblMemory;
};

extern TfrmImpProvince *frmImpProvince;
