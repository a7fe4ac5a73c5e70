#pragma once
#include "common/Navigazione.h"

class TfrmImpModalitaPagamento : public TDialogo {
public:
    explicit TfrmImpModalitaPagamento(QWidget *owner = nullptr);
    QLabel *lblMemory;
};

extern TfrmImpModalitaPagamento *frmImpModalitaPagamento;
