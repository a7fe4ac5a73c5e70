#pragma once
#include "documents/StampaDocumento.h"

// Previews the transport document shown on its form.
class TfrmAnteprimaDDT : public TStampaDocumento {
    Q_OBJECT
public:
    explicit TfrmAnteprimaDDT(QWidget *owner = nullptr);
};

extern TfrmAnteprimaDDT *frmAnteprimaDDT;
