#pragma once
#include "shell/Navigazione.h"

class TfrmDisponibili : public TDialogo {
public:
    explicit TfrmDisponibili(QWidget *owner = nullptr);
};

extern TfrmDisponibili *frmDisponibili;
