#pragma once
#include "common/Navigazione.h"

class TfrmSospese : public TDialogo {
public:
    explicit TfrmSospese(QWidget *owner = nullptr);
};

extern TfrmSospese *frmSospese;
