#pragma once
#include "planner/RiepilogoGiorni.h"

class TfrmRiepPrenotazioni : public TElencoGiorni {
    Q_OBJECT
public:
    explicit TfrmRiepPrenotazioni(QWidget *owner = nullptr);
};

extern TfrmRiepPrenotazioni *frmRiepPrenotazioni;
