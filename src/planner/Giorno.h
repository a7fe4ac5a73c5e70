#pragma once
#include "shell/Navigazione.h"

class TfrmGiorno : public TDialogo {
public:
    explicit TfrmGiorno(QWidget *owner = nullptr);
};

extern TfrmGiorno *frmGiorno;
