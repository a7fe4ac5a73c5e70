#pragma once
#include "shell/Navigazione.h"

class TfrmScadenzario : public TModulo {
public:
    explicit TfrmScadenzario(QWidget *owner = nullptr);
};

extern TfrmScadenzario *frmScadenzario;
