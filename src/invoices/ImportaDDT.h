#pragma once
#include "documents/RecDDT.h"
#include "invoices/ImportaDocumento.h"

// The import of a stored transport document into the invoice form: its number
// and date, then its thirty descriptions and prices into invoice lines 1 to 30.
class TfrmImportaDDT : public TImportaDocumento<TRecDDT> {
    Q_OBJECT
public:
    explicit TfrmImportaDDT(QWidget *owner = nullptr);
};

extern TfrmImportaDDT *frmImportaDDT;
