#pragma once
#include "shell/Navigazione.h"

class TfrmPlanning : public TModulo {
public:
    explicit TfrmPlanning(QWidget *owner = nullptr);
};

extern TfrmPlanning *frmPlanning;
