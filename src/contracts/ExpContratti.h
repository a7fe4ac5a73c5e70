#pragma once
#include "contracts/ElencoContratti.h"

// The contracts without driver of the open year, exported to "Contratti_NSC.xls".
class TfrmExpContratti : public TEsportaContratti<TRecContrattoNSC> {
    Q_OBJECT
public:
    explicit TfrmExpContratti(QWidget *owner = nullptr);
};

extern TfrmExpContratti *frmExpContratti;
