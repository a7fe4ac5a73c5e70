#pragma once
#include "documents/StampaDocumento.h"

// Prints the quote shown on its form.
class TfrmStampaPrev : public TStampaDocumento {
    Q_OBJECT
public:
    explicit TfrmStampaPrev(QWidget *owner = nullptr);
};

extern TfrmStampaPrev *frmStampaPrev;
