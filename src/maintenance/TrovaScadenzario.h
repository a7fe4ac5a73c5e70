#pragma once
#include "shell/Navigazione.h"

class TfrmTrovaScadenzario : public TDialogo {
public:
    explicit TfrmTrovaScadenzario(QWidget *owner = nullptr);
};

extern TfrmTrovaScadenzario *frmTrovaScadenzario;
