#pragma once
#include "shell/Navigazione.h"

class TfrmTrovaFlotta : public TDialogo {
public:
    explicit TfrmTrovaFlotta(QWidget *owner = nullptr);
};

extern TfrmTrovaFlotta *frmTrovaFlotta;
