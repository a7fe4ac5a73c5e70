/*
 * Declares the export dialog of the N.S.C. contracts archive.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmExpContratti : public TDialogo {
public:
    explicit TfrmExpContratti(QWidget *owner = nullptr);
};

extern TfrmExpContratti *frmExpContratti;
