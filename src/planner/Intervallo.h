#pragma once
#include "common/Navigazione.h"

class TfrmIntervallo : public TDialogo {
public:
    explicit TfrmIntervallo(QWidget *owner = nullptr);
};

extern TfrmIntervallo *frmIntervallo;
