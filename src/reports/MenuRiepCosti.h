#pragma once
#include "common/Navigazione.h"

class TfrmMenuRiepCosti : public TModulo {
public:
    explicit TfrmMenuRiepCosti(QWidget *owner = nullptr);
};

extern TfrmMenuRiepCosti *frmMenuRiepCosti;
