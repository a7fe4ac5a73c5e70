#pragma once
#include "shell/Navigazione.h"

class TfrmTrovaPrenotazioni : public TDialogo {
public:
    explicit TfrmTrovaPrenotazioni(QWidget *owner = nullptr);
};

extern TfrmTrovaPrenotazioni *frmTrovaPrenotazioni;
