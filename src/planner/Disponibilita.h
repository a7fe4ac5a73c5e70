#pragma once
#include "shell/Navigazione.h"

class TfrmDisponibilita : public TDialogo {
public:
    explicit TfrmDisponibilita(QWidget *owner = nullptr);
};

extern TfrmDisponibilita *frmDisponibilita;
