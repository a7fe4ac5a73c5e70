/*
 * Adds only a constructor to TfrmTabellaCodici and declares the window's global pointer.
 */
#pragma once
#include "invoices/TabellaCodici.h"

class TfrmImpEsenzioneIva : public TfrmTabellaCodici {
public:
    explicit TfrmImpEsenzioneIva(QWidget *owner = nullptr);
};

extern TfrmImpEsenzioneIva *frmImpEsenzioneIva;
