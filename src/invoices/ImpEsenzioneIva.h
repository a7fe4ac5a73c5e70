#pragma once
#include "common/Navigazione.h"

class TfrmImpEsenzioneIva : public TDialogo {
public:
    explicit TfrmImpEsenzioneIva(QWidget *owner = nullptr);
};

extern TfrmImpEsenzioneIva *frmImpEsenzioneIva;
