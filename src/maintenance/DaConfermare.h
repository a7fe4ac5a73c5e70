#pragma once
#include "shell/Navigazione.h"

class TfrmDaConfermare : public TDialogo {
public:
    explicit TfrmDaConfermare(QWidget *owner = nullptr);
};

extern TfrmDaConfermare *frmDaConfermare;
