#pragma once
#include "warehouse/ImportaArticolo.h"

// The article import into a line of a quote or of a transport document; the
// caller's tag ("pre_art_07", "ddt_art_30") names the line in the dialog.
class TfrmImportaMagazzinoDoc : public TfrmImportaArticolo {
    Q_OBJECT
public:
    explicit TfrmImportaMagazzinoDoc(QWidget *owner = nullptr);
};

extern TfrmImportaMagazzinoDoc *frmImportaMagazzinoDoc;
