#pragma once
#include "common/Navigazione.h"

class TfrmCrea_PDF_Prev : public TDialogo {
public:
    explicit TfrmCrea_PDF_Prev(QWidget *owner = nullptr);
};

extern TfrmCrea_PDF_Prev *frmCrea_PDF_Prev;
