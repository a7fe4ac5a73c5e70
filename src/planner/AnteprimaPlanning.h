/*
 * Declares the print preview window and the global pointer to it.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmAnteprimaPlanning : public TDialogo {
public:
    explicit TfrmAnteprimaPlanning(QWidget *owner = nullptr);
};

extern TfrmAnteprimaPlanning *frmAnteprimaPlanning;
