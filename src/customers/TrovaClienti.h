#pragma once
#include "shell/Navigazione.h"

class TfrmTrovaClienti : public TDialogo {
public:
    explicit TfrmTrovaClienti(QWidget *owner = nullptr);
};

extern TfrmTrovaClienti *frmTrovaClienti;
