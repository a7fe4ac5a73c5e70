#pragma once
#include "shell/Navigazione.h"

class TfrmExpImminenti : public TDialogo {
public:
    explicit TfrmExpImminenti(QWidget *owner = nullptr);
};

extern TfrmExpImminenti *frmExpImminenti;
