#pragma once
#include "common/Navigazione.h"

class TfrmImpRegimeFiscale : public TDialogo {
public:
    explicit TfrmImpRegimeFiscale(QWidget *owner = nullptr);
    QLabel *lblMemory;
};

extern TfrmImpRegimeFiscale *frmImpRegimeFiscale;
