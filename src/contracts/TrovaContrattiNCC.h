#pragma once
#include "contracts/ElencoContratti.h"

// The search of the contracts with driver of the open year.
class TfrmTrovaContrattiNCC : public TTrovaContratti<TRecContrattoNCC> {
    Q_OBJECT
public:
    explicit TfrmTrovaContrattiNCC(QWidget *owner = nullptr);

    QLineEdit *txtConducenteSup;
};

extern TfrmTrovaContrattiNCC *frmTrovaContrattiNCC;
