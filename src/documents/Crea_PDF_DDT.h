#pragma once
#include "common/Navigazione.h"

class TfrmCrea_PDF_DDT : public TDialogo {
public:
    explicit TfrmCrea_PDF_DDT(QWidget *owner = nullptr);
};

extern TfrmCrea_PDF_DDT *frmCrea_PDF_DDT;
