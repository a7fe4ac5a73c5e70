#pragma once
#include "shell/Navigazione.h"

class TfrmRiepPrenotazioni : public TDialogo {
public:
    explicit TfrmRiepPrenotazioni(QWidget *owner = nullptr);
};

extern TfrmRiepPrenotazioni *frmRiepPrenotazioni;
