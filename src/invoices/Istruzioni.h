#pragma once
#include "common/Navigazione.h"

class TfrmIstruzioni : public TDialogo {
public:
    explicit TfrmIstruzioni(QWidget *owner = nullptr);
};

extern TfrmIstruzioni *frmIstruzioni;
