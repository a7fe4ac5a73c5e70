#pragma once
#include "shell/Navigazione.h"

class TfrmMulte : public TModulo {
public:
    explicit TfrmMulte(QWidget *owner = nullptr);
};

extern TfrmMulte *frmMulte;
