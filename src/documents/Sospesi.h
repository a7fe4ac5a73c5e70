#pragma once
#include "common/Navigazione.h"

class TfrmSospesi : public TDialogo {
public:
    explicit TfrmSospesi(QWidget *owner = nullptr);
};

extern TfrmSospesi *frmSospesi;
