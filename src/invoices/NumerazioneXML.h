#pragma once
#include "common/Navigazione.h"

class TfrmNumerazioneXML : public TDialogo {
public:
    explicit TfrmNumerazioneXML(QWidget *owner = nullptr);
    QLabel *lblMemory;
};

extern TfrmNumerazioneXML *frmNumerazioneXML;
