#pragma once
#include "common/Navigazione.h"

class TfrmImpTipoDocumento : public TDialogo {
public:
    explicit TfrmImpTipoDocumento(QWidget *owner = nullptr);
    QLabel *lblMemory;
};

extern TfrmImpTipoDocumento *frmImpTipoDocumento;
