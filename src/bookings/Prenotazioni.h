#pragma once
#include "shell/Navigazione.h"

class TfrmPrenotazioni : public TModulo {
public:
    explicit TfrmPrenotazioni(QWidget *owner = nullptr);
};

extern TfrmPrenotazioni *frmPrenotazioni;
