#pragma once
#include "common/Navigazione.h"

class TfrmImpSocioUnico : public TDialogo {
public:
    explicit TfrmImpSocioUnico(QWidget *owner = nullptr);
    QLabel *lblMemory;
};

extern TfrmImpSocioUnico *frmImpSocioUnico;
