#pragma once
#include "common/Navigazione.h"

class TfrmTrovaMulte : public TDialogo {
public:
    explicit TfrmTrovaMulte(QWidget *owner = nullptr);
};

extern TfrmTrovaMulte *frmTrovaMulte;
