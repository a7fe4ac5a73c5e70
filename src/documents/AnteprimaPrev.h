#pragma once
#include "documents/StampaDocumento.h"

// Previews the quote shown on its form.
class TfrmAnteprimaPrev : public TStampaDocumento {
    Q_OBJECT
public:
    explicit TfrmAnteprimaPrev(QWidget *owner = nullptr);
};

extern TfrmAnteprimaPrev *frmAnteprimaPrev;
