#pragma once
#include "contracts/ElencoContratti.h"

// The contracts without driver of the open year still to be paid.
class TfrmDaSaldare : public TContrattiDaSaldare<TRecContrattoNSC> {
    Q_OBJECT
public:
    explicit TfrmDaSaldare(QWidget *owner = nullptr);
};

extern TfrmDaSaldare *frmDaSaldare;
