#pragma once
#include "shell/Navigazione.h"

class TfrmExpFlotta : public TDialogo {
public:
    explicit TfrmExpFlotta(QWidget *owner = nullptr);
};

extern TfrmExpFlotta *frmExpFlotta;
