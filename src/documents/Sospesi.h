#pragma once
#include "shell/Navigazione.h"

class TfrmSospesi : public TDialogo {
public:
    explicit TfrmSospesi(QWidget *owner = nullptr);
};

extern TfrmSospesi *frmSospesi;
