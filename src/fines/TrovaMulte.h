#pragma once
#include "shell/Navigazione.h"

class TfrmTrovaMulte : public TDialogo {
public:
    explicit TfrmTrovaMulte(QWidget *owner = nullptr);
};

extern TfrmTrovaMulte *frmTrovaMulte;
