#pragma once
#include "documents/StampaDocumento.h"

// Writes the quote shown on its form as "Preventivo.pdf".
class TfrmCrea_PDF_Prev : public TStampaDocumento {
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Prev(QWidget *owner = nullptr);
};

extern TfrmCrea_PDF_Prev *frmCrea_PDF_Prev;
