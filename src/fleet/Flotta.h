#pragma once
#include "shell/Navigazione.h"

class TfrmFlotta : public TModulo {
public:
    explicit TfrmFlotta(QWidget *owner = nullptr);
};

extern TfrmFlotta *frmFlotta;
