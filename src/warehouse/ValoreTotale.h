#pragma once
#include "common/Navigazione.h"

class TfrmValoreTotale : public TDialogo {
public:
    explicit TfrmValoreTotale(QWidget *owner = nullptr);
};

extern TfrmValoreTotale *frmValoreTotale;
