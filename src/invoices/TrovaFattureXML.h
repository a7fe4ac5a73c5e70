#pragma once
#include "shell/Navigazione.h"

class TfrmTrovaFattureXML : public TDialogo {
public:
    explicit TfrmTrovaFattureXML(QWidget *owner = nullptr);
};

extern TfrmTrovaFattureXML *frmTrovaFattureXML;
