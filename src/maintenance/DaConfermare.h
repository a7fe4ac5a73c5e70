#pragma once
#include "maintenance/ElencoScadenze.h"

// The appointments waiting for confirmation (DaConfermare "Sì"), done or not.
class TfrmDaConfermare : public TElencoScadenze {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget *owner = nullptr);
};

extern TfrmDaConfermare *frmDaConfermare;
