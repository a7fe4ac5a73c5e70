#pragma once
#include "maintenance/ElencoScadenze.h"

// The maintenance done (Effettuata "Sì").
class TfrmNonConfermati : public TElencoScadenze {
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget *owner = nullptr);
};

extern TfrmNonConfermati *frmNonConfermati;
