#pragma once
#include "common/Navigazione.h"

class TfrmImportaMagazzinoDoc : public TDialogo {
public:
    explicit TfrmImportaMagazzinoDoc(QWidget *owner = nullptr);
};

extern TfrmImportaMagazzinoDoc *frmImportaMagazzinoDoc;
