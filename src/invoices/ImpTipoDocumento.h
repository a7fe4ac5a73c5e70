/*
 * Adds only a constructor to TfrmTabellaCodici and declares the window's global pointer.
 */
#pragma once
#include "invoices/TabellaCodici.h"

class TfrmImpTipoDocumento : public TfrmTabellaCodici {
public:
    explicit TfrmImpTipoDocumento(QWidget *owner = nullptr);
};

extern TfrmImpTipoDocumento *frmImpTipoDocumento;
