#pragma once
#include "common/Navigazione.h"

class TfrmRiepCosti : public TDialogo {
public:
    explicit TfrmRiepCosti(QWidget *owner = nullptr);
};

extern TfrmRiepCosti *frmRiepCosti;
