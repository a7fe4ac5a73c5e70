#pragma once
#include "maintenance/ElencoScadenze.h"

// The maintenance still to be done (Effettuata "No").
class TfrmConfermati : public TElencoScadenze {
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget *owner = nullptr);
};

extern TfrmConfermati *frmConfermati;
