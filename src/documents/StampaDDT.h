#pragma once
#include "documents/StampaDocumento.h"

// Prints the transport document shown on its form.
class TfrmStampaDDT : public TStampaDocumento {
    Q_OBJECT
public:
    explicit TfrmStampaDDT(QWidget *owner = nullptr);
};

extern TfrmStampaDDT *frmStampaDDT;
