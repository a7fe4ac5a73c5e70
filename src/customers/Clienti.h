#pragma once
#include "shell/Navigazione.h"

class TfrmClienti : public TModulo {
public:
    explicit TfrmClienti(QWidget *owner = nullptr);
};

extern TfrmClienti *frmClienti;
