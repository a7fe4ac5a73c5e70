/*
 * Declares the dialog of N.C.C. contracts still to be paid.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmDaSaldareNCC : public TDialogo {
public:
    explicit TfrmDaSaldareNCC(QWidget *owner = nullptr);
};

extern TfrmDaSaldareNCC *frmDaSaldareNCC;
