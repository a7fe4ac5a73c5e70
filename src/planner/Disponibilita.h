#pragma once
#include "planner/RiepilogoGiorni.h"

class TfrmDisponibilita : public TElencoGiorni {
    Q_OBJECT
public:
    explicit TfrmDisponibilita(QWidget *owner = nullptr);
};

extern TfrmDisponibilita *frmDisponibilita;
