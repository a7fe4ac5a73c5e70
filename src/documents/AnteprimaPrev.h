#pragma once
#include "common/Navigazione.h"

class TfrmAnteprimaPrev : public TDialogo {
public:
    explicit TfrmAnteprimaPrev(QWidget *owner = nullptr);
};

extern TfrmAnteprimaPrev *frmAnteprimaPrev;
