#pragma once
#include "contracts/ElencoContratti.h"

// The contracts with driver of the open year, exported to "Contratti_NCC.xls".
class TfrmExpContrattiNCC : public TEsportaContratti<TRecContrattoNCC> {
    Q_OBJECT
public:
    explicit TfrmExpContrattiNCC(QWidget *owner = nullptr);
};

extern TfrmExpContrattiNCC *frmExpContrattiNCC;
