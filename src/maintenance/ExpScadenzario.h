#pragma once
#include "shell/Navigazione.h"

class TfrmExpScadenzario : public TDialogo {
public:
    explicit TfrmExpScadenzario(QWidget *owner = nullptr);
};

extern TfrmExpScadenzario *frmExpScadenzario;
