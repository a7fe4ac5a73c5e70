#pragma once
#include "documents/ElencoDocumenti.h"

// The quotes of the open year in a grid, exported to "Preventivi.xls".
class TfrmExpPreventivi : public TEsportaDocumenti<TRecPreventivo> {
    Q_OBJECT
public:
    explicit TfrmExpPreventivi(QWidget *owner = nullptr);
};

extern TfrmExpPreventivi *frmExpPreventivi;
