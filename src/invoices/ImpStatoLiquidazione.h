#pragma once
#include "common/Navigazione.h"

class TfrmImpStatoLiquidazione : public TDialogo {
public:
    explicit TfrmImpStatoLiquidazione(QWidget *owner = nullptr);
    QLabel *lblMemory;
};

extern TfrmImpStatoLiquidazione *frmImpStatoLiquidazione;
