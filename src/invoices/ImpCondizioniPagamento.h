#pragma once
#include "common/Navigazione.h"

class TfrmImpCondizioniPagamento : public TDialogo {
public:
    explicit TfrmImpCondizioniPagamento(QWidget *owner = nullptr);
    QLabel *lblMemory;
};

extern TfrmImpCondizioniPagamento *frmImpCondizioniPagamento;
