/*
 * Declares a contract search dialog and the global pointer to it.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmTrovaContrattiNCC : public TDialogo {
public:
    explicit TfrmTrovaContrattiNCC(QWidget *owner = nullptr);
};

extern TfrmTrovaContrattiNCC *frmTrovaContrattiNCC;
