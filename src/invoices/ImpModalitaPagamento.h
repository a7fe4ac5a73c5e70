#pragma once
#include "common/Navigazione.h"

class TfrmImpModalitaPagamento : public TDialogo {
public:
    explicit TfrmImpModalitaPagamento(QWidget *owner = nullptr);
};

extern TfrmImpModalitaPagamento *frmImpModalitaPagamento;
