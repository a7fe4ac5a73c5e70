/*
 * Declares the booked-days list window and the global pointer to it.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmRiepPrenotazioni : public TDialogo {
public:
    explicit TfrmRiepPrenotazioni(QWidget *owner = nullptr);
};

extern TfrmRiepPrenotazioni *frmRiepPrenotazioni;
