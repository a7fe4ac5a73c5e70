#pragma once
#include "common/Navigazione.h"

class TfrmExpFattureXML : public TDialogo {
public:
    explicit TfrmExpFattureXML(QWidget *owner = nullptr);
};

extern TfrmExpFattureXML *frmExpFattureXML;
