/*
 * Declares the transport data dialog and its global pointer.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmDatiTrasporto : public TDialogo {
public:
    explicit TfrmDatiTrasporto(QWidget *owner = nullptr);
};

extern TfrmDatiTrasporto *frmDatiTrasporto;
