#include "planner/Intervallo.h"

TfrmIntervallo *frmIntervallo = nullptr;

TfrmIntervallo::TfrmIntervallo(QWidget *owner)
    : TDialogo(QStringLiteral(" Prenotazione noleggio veicolo per intervallo di tempo"), owner)
{
}
