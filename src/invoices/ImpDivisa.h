#pragma once
#include "common/Navigazione.h"

class TfrmImpDivisa : public TDialogo {
public:
    explicit TfrmImpDivisa(QWidget *owner = nullptr);
    QLabel *lblMemory;
};

extern TfrmImpDivisa *frmImpDivisa;
