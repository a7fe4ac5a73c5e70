#pragma once
#include "documents/StampaDocumento.h"

// Writes the transport document shown on its form as "DDT.pdf".
class TfrmCrea_PDF_DDT : public TStampaDocumento {
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_DDT(QWidget *owner = nullptr);
};

extern TfrmCrea_PDF_DDT *frmCrea_PDF_DDT;
