/*
 * Declares the dialog of N.S.C. contracts still to be paid.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmDaSaldare : public TDialogo {
public:
    explicit TfrmDaSaldare(QWidget *owner = nullptr);
};

extern TfrmDaSaldare *frmDaSaldare;
