#pragma once
#include "shell/Navigazione.h"

class TfrmRiepGiornalieroPren : public TDialogo {
public:
    explicit TfrmRiepGiornalieroPren(QWidget *owner = nullptr);
};

extern TfrmRiepGiornalieroPren *frmRiepGiornalieroPren;
