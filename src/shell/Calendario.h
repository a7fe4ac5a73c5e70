#pragma once
#include "shell/Navigazione.h"

class TfrmCalendario : public TDialogo {
public:
    explicit TfrmCalendario(QWidget *owner = nullptr);
};

extern TfrmCalendario *frmCalendario;
