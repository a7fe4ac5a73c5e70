#pragma once
#include "shell/Navigazione.h"

class TfrmCodFisc : public TDialogo {
public:
    explicit TfrmCodFisc(QWidget *owner = nullptr);
};

extern TfrmCodFisc *frmCodFisc;
