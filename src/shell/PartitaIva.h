#pragma once
#include "shell/Navigazione.h"

class TfrmPartitaIva : public TDialogo {
public:
    explicit TfrmPartitaIva(QWidget *owner = nullptr);
};

extern TfrmPartitaIva *frmPartitaIva;
