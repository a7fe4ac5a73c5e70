#pragma once
#include "documents/ElencoDocumenti.h"

// The transport documents of the open year whose goods are not delivered.
class TfrmSospesiDDT : public TDocumentiPerFlag<TRecDDT> {
    Q_OBJECT
public:
    explicit TfrmSospesiDDT(QWidget *owner = nullptr);
};

extern TfrmSospesiDDT *frmSospesiDDT;
