#pragma once
#include "shell/Navigazione.h"

class TfrmAliquoteIva : public TDialogo {
public:
    explicit TfrmAliquoteIva(QWidget *owner = nullptr);
};

extern TfrmAliquoteIva *frmAliquoteIva;
