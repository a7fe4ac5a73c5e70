#pragma once
#include "shell/Navigazione.h"

class TfrmExpPrenotazioni : public TDialogo {
public:
    explicit TfrmExpPrenotazioni(QWidget *owner = nullptr);
};

extern TfrmExpPrenotazioni *frmExpPrenotazioni;
