#pragma once
#include "shell/Navigazione.h"

class TfrmRicontatta : public TDialogo {
public:
    explicit TfrmRicontatta(QWidget *owner = nullptr);
};

extern TfrmRicontatta *frmRicontatta;
