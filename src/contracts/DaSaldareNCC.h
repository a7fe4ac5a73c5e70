#pragma once
#include "contracts/ElencoContratti.h"

// The contracts with driver of the open year still to be paid.
class TfrmDaSaldareNCC : public TContrattiDaSaldare<TRecContrattoNCC> {
    Q_OBJECT
public:
    explicit TfrmDaSaldareNCC(QWidget *owner = nullptr);
};

extern TfrmDaSaldareNCC *frmDaSaldareNCC;
