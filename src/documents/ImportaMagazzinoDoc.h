#pragma once
#include "warehouse/ImportaArticolo.h"

// The article import into a line of a quote or of a transport document: the
// caller's tag names the line ("pre_art_07", "ddt_art_30"), which receives the
// article's code, description and price.
class TfrmImportaMagazzinoDoc : public TfrmImportaArticolo {
    Q_OBJECT
public:
    explicit TfrmImportaMagazzinoDoc(QWidget *owner = nullptr);

protected:
    Destinazione RigaDestinazione(const TRecArticolo &r) const override;
};

extern TfrmImportaMagazzinoDoc *frmImportaMagazzinoDoc;
