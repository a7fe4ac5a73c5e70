/*
 * Declares a contract print dialog and the global pointer to it.
 */
#pragma once
#include "common/Navigazione.h"

class TfrmStampaNCC : public TDialogo {
public:
    explicit TfrmStampaNCC(QWidget *owner = nullptr);
};

extern TfrmStampaNCC *frmStampaNCC;
