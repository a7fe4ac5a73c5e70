#pragma once
#include "shell/Navigazione.h"

class TfrmGiacenza : public TDialogo {
public:
    explicit TfrmGiacenza(QWidget *owner = nullptr);
};

extern TfrmGiacenza *frmGiacenza;
