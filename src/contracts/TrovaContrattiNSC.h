/*
 * Declares a contract search dialog and the global pointer to it.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmTrovaContrattiNSC : public TDialogo {
public:
    explicit TfrmTrovaContrattiNSC(QWidget *owner = nullptr);
};

extern TfrmTrovaContrattiNSC *frmTrovaContrattiNSC;
