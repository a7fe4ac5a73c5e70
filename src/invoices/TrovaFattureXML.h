#pragma once
#include "common/Navigazione.h"

class TfrmTrovaFattureXML : public TDialogo {
public:
    explicit TfrmTrovaFattureXML(QWidget *owner = nullptr);
};

extern TfrmTrovaFattureXML *frmTrovaFattureXML;
