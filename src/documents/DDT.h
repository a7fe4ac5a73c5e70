#pragma once
#include "shell/Navigazione.h"

class TfrmDDT : public TModulo {
public:
    explicit TfrmDDT(QWidget *owner = nullptr);
    QLabel *lblFile;

};

extern TfrmDDT *frmDDT;
