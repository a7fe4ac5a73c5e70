#pragma once
#include "shell/Navigazione.h"

class TfrmExpTariffario : public TDialogo {
public:
    explicit TfrmExpTariffario(QWidget *owner = nullptr);
};

extern TfrmExpTariffario *frmExpTariffario;
