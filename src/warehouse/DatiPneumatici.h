#pragma once
#include "shell/Navigazione.h"

class TfrmDatiPneumatici : public TDialogo {
public:
    explicit TfrmDatiPneumatici(QWidget *owner = nullptr);
};

extern TfrmDatiPneumatici *frmDatiPneumatici;
