#pragma once
#include "common/Navigazione.h"

class TfrmSospesiDDT : public TDialogo {
public:
    explicit TfrmSospesiDDT(QWidget *owner = nullptr);
};

extern TfrmSospesiDDT *frmSospesiDDT;
