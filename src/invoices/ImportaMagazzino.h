#pragma once
#include "common/Navigazione.h"

class TfrmImportaMagazzino : public TDialogo {
public:
    explicit TfrmImportaMagazzino(QWidget *owner = nullptr);
};

extern TfrmImportaMagazzino *frmImportaMagazzino;
