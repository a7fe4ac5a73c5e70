#pragma once
#include "warehouse/ImportaArticolo.h"

// The article import into a line of the electronic invoice; the caller's tag
// ("linea07") names the line in the dialog.
class TfrmImportaMagazzino : public TfrmImportaArticolo {
    Q_OBJECT
public:
    explicit TfrmImportaMagazzino(QWidget *owner = nullptr);
};

extern TfrmImportaMagazzino *frmImportaMagazzino;
