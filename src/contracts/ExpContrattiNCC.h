/*
 * Declares the export dialog of the N.C.C. contracts archive.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmExpContrattiNCC : public TDialogo {
public:
    explicit TfrmExpContrattiNCC(QWidget *owner = nullptr);
};

extern TfrmExpContrattiNCC *frmExpContrattiNCC;
