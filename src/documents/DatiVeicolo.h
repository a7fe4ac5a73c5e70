/*
 * Declares the vehicle data dialog and its global pointer.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmDatiVeicolo : public TDialogo {
public:
    explicit TfrmDatiVeicolo(QWidget *owner = nullptr);
};

extern TfrmDatiVeicolo *frmDatiVeicolo;
