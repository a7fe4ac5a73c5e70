#pragma once
#include "documents/RecPreventivo.h"
#include "invoices/ImportaDocumento.h"

// The import of a stored quote into the invoice form: its thirty descriptions
// and prices into invoice lines 1 to 30.
class TfrmImportaPreventivi : public TImportaDocumento<TRecPreventivo> {
    Q_OBJECT
public:
    explicit TfrmImportaPreventivi(QWidget *owner = nullptr);
};

extern TfrmImportaPreventivi *frmImportaPreventivi;
