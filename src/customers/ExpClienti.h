#pragma once
#include "shell/Navigazione.h"

class TfrmExpClienti : public TDialogo {
public:
    explicit TfrmExpClienti(QWidget *owner = nullptr);
};

extern TfrmExpClienti *frmExpClienti;
