#pragma once
#include "shell/Navigazione.h"

class TfrmTrovaTariffa : public TDialogo {
public:
    explicit TfrmTrovaTariffa(QWidget *owner = nullptr);
};

extern TfrmTrovaTariffa *frmTrovaTariffa;
