#pragma once
#include "shell/Navigazione.h"

class TfrmTariffario : public TModulo {
public:
    explicit TfrmTariffario(QWidget *owner = nullptr);
};

extern TfrmTariffario *frmTariffario;
