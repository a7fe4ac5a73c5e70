#pragma once
#include "shell/Navigazione.h"

class TfrmRiepMensilePren : public TDialogo {
public:
    explicit TfrmRiepMensilePren(QWidget *owner = nullptr);
};

extern TfrmRiepMensilePren *frmRiepMensilePren;
