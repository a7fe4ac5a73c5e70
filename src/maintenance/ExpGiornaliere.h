#pragma once
#include "shell/Navigazione.h"

class TfrmExpGiornaliere : public TDialogo {
public:
    explicit TfrmExpGiornaliere(QWidget *owner = nullptr);
};

extern TfrmExpGiornaliere *frmExpGiornaliere;
