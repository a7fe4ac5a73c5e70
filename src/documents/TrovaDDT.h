#pragma once
#include "documents/ElencoDocumenti.h"

// The search of the transport documents of the open year.
class TfrmTrovaDDT : public TTrovaDocumenti<TRecDDT> {
    Q_OBJECT
public:
    explicit TfrmTrovaDDT(QWidget *owner = nullptr);
};

extern TfrmTrovaDDT *frmTrovaDDT;
