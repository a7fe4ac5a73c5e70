#pragma once
#include "warehouse/ImportaArticolo.h"

// The article import into a line of the electronic invoice: the caller's tag
// names the line ("linea07"), which receives the article's description, unit
// price and VAT rate.
class TfrmImportaMagazzino : public TfrmImportaArticolo {
    Q_OBJECT
public:
    explicit TfrmImportaMagazzino(QWidget *owner = nullptr);

protected:
    Destinazione RigaDestinazione(const TRecArticolo &r) const override;
};

extern TfrmImportaMagazzino *frmImportaMagazzino;
