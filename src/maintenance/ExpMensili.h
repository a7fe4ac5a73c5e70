#pragma once
#include "shell/Navigazione.h"

class TfrmExpMensili : public TDialogo {
public:
    explicit TfrmExpMensili(QWidget *owner = nullptr);
};

extern TfrmExpMensili *frmExpMensili;
