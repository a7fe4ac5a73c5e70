/*
 * Declares a TfrmTabellaCodici window with its own constructor and global pointer.
 */
#pragma once
#include "invoices/TabellaCodici.h"

class TfrmImpSocioUnico : public TfrmTabellaCodici {
public:
    explicit TfrmImpSocioUnico(QWidget *owner = nullptr);
};

extern TfrmImpSocioUnico *frmImpSocioUnico;
