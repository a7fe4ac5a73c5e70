#pragma once
#include "common/Navigazione.h"

class TfrmImpPrenotazioni : public TDialogo {
public:
    explicit TfrmImpPrenotazioni(QWidget *owner = nullptr);
};

extern TfrmImpPrenotazioni *frmImpPrenotazioni;
