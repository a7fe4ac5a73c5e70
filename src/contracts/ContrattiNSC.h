#pragma once
#include "shell/Navigazione.h"

class TfrmContrattiNSC : public TModulo {
public:
    explicit TfrmContrattiNSC(QWidget *owner = nullptr);
};

extern TfrmContrattiNSC *frmContrattiNSC;
