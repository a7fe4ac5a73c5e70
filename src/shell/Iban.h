#pragma once
#include "shell/Navigazione.h"

class TfrmIban : public TDialogo {
public:
    explicit TfrmIban(QWidget *owner = nullptr);
};

extern TfrmIban *frmIban;
