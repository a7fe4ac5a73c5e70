#pragma once
#include "documents/ElencoDocumenti.h"

// The search of the quotes of the open year.
class TfrmTrovaPreventivi : public TTrovaDocumenti<TRecPreventivo> {
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi(QWidget *owner = nullptr);
};

extern TfrmTrovaPreventivi *frmTrovaPreventivi;
