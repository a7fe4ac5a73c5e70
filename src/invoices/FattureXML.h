#pragma once
#include "shell/Navigazione.h"

class TfrmFattureXML : public TModulo {
public:
    explicit TfrmFattureXML(QWidget *owner = nullptr);
};

extern TfrmFattureXML *frmFattureXML;
