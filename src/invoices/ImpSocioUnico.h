#pragma once
#include "common/Navigazione.h"

class TfrmImpSocioUnico : public TDialogo {
public:
    explicit TfrmImpSocioUnico(QWidget *owner = nullptr);
};

extern TfrmImpSocioUnico *frmImpSocioUnico;
