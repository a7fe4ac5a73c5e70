/*
 * Declares a dialog, ownerless by default, and a global pointer to one.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmDisponibilita : public TDialogo {
public:
    explicit TfrmDisponibilita(QWidget *owner = nullptr);
};

extern TfrmDisponibilita *frmDisponibilita;
