#pragma once
#include "shell/Navigazione.h"

class TfrmCarta : public TDialogo {
public:
    explicit TfrmCarta(QWidget *owner = nullptr);
};

extern TfrmCarta *frmCarta;
