#pragma once
#include "common/Navigazione.h"

class TfrmSospeso : public TDialogo {
public:
    explicit TfrmSospeso(QWidget *owner = nullptr);
};

extern TfrmSospeso *frmSospeso;
