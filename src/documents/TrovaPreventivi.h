#pragma once
#include "common/Navigazione.h"

class TfrmTrovaPreventivi : public TDialogo {
public:
    explicit TfrmTrovaPreventivi(QWidget *owner = nullptr);
};

extern TfrmTrovaPreventivi *frmTrovaPreventivi;
