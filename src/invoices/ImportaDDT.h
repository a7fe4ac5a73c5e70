#pragma once
#include "common/Navigazione.h"

class TfrmImportaDDT : public TDialogo {
public:
    explicit TfrmImportaDDT(QWidget *owner = nullptr);
    QLabel *lblMemory;
};

extern TfrmImportaDDT *frmImportaDDT;
