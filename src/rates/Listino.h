#pragma once
#include "shell/Navigazione.h"

class TfrmListino : public TDialogo {
public:
    explicit TfrmListino(QWidget *owner = nullptr);
};

extern TfrmListino *frmListino;
