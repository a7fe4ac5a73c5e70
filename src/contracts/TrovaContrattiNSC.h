#pragma once
#include "contracts/ElencoContratti.h"

// The search of the contracts without driver of the open year.
class TfrmTrovaContrattiNSC : public TTrovaContratti<TRecContrattoNSC> {
    Q_OBJECT
public:
    explicit TfrmTrovaContrattiNSC(QWidget *owner = nullptr);

    QLineEdit *txtDifetti;
};

extern TfrmTrovaContrattiNSC *frmTrovaContrattiNSC;
