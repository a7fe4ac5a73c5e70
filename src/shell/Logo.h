#pragma once
#include "shell/Navigazione.h"

class TfrmLogo : public TDialogo {
public:
    explicit TfrmLogo(QWidget *owner = nullptr);
};

extern TfrmLogo *frmLogo;
