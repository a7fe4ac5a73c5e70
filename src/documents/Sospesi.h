#pragma once
#include "documents/ElencoDocumenti.h"

// The pending quotes of the open year.
class TfrmSospesi : public TDocumentiPerFlag<TRecPreventivo> {
    Q_OBJECT
public:
    explicit TfrmSospesi(QWidget *owner = nullptr);
};

extern TfrmSospesi *frmSospesi;
