#pragma once
#include "common/Navigazione.h"

class TfrmImpContrattiNSC : public TDialogo {
public:
    explicit TfrmImpContrattiNSC(QWidget *owner = nullptr);
};

extern TfrmImpContrattiNSC *frmImpContrattiNSC;
