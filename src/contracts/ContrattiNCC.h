#pragma once
#include "shell/Navigazione.h"

class TfrmContrattiNCC : public TModulo {
public:
    explicit TfrmContrattiNCC(QWidget *owner = nullptr);
};

extern TfrmContrattiNCC *frmContrattiNCC;
