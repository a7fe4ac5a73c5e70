#pragma once
#include "shell/Navigazione.h"

class TfrmRiepAnnualePren : public TDialogo {
public:
    explicit TfrmRiepAnnualePren(QWidget *owner = nullptr);
};

extern TfrmRiepAnnualePren *frmRiepAnnualePren;
