#pragma once
#include "common/Navigazione.h"

class TfrmImpRegimeFiscale : public TDialogo {
public:
    explicit TfrmImpRegimeFiscale(QWidget *owner = nullptr);
};

extern TfrmImpRegimeFiscale *frmImpRegimeFiscale;
