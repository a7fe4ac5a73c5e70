#pragma once
#include "documents/ElencoDocumenti.h"

// The transport documents of the open year in a grid, exported to "DDT.xls".
class TfrmExpDDT : public TEsportaDocumenti<TRecDDT> {
    Q_OBJECT
public:
    explicit TfrmExpDDT(QWidget *owner = nullptr);
};

extern TfrmExpDDT *frmExpDDT;
