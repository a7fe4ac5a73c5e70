#pragma once
#include "shell/Navigazione.h"

class TfrmImportaMagazzinoDoc : public TDialogo {
public:
    explicit TfrmImportaMagazzinoDoc(QWidget *owner = nullptr);
};

extern TfrmImportaMagazzinoDoc *frmImportaMagazzinoDoc;
