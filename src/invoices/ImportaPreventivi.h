#pragma once
#include "common/Navigazione.h"

class TfrmImportaPreventivi : public TDialogo {
public:
    explicit TfrmImportaPreventivi(QWidget *owner = nullptr);
    QLabel *lblMemory;
};

extern TfrmImportaPreventivi *frmImportaPreventivi;
