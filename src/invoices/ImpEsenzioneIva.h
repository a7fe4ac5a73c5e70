#pragma once
#include "common/Navigazione.h"

class TfrmImpEsenzioneIva : public TDialogo {
public:
    explicit TfrmImpEsenzioneIva(QWidget *owner = nullptr);
    QLabel *lblMemory;
};

extern TfrmImpEsenzioneIva *frmImpEsenzioneIva;
