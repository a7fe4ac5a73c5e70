#pragma once
#include "shell/Navigazione.h"

class TfrmNumerazione : public TDialogo {
public:
    explicit TfrmNumerazione(QWidget *owner = nullptr);
};

extern TfrmNumerazione *frmNumerazione;
