#pragma once
#include "shell/Navigazione.h"

class TfrmAnteprimaPlanning : public TDialogo {
public:
    explicit TfrmAnteprimaPlanning(QWidget *owner = nullptr);
};

extern TfrmAnteprimaPlanning *frmAnteprimaPlanning;
