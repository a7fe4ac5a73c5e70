#include "planner/RiepPrenotazioni.h"

TfrmRiepPrenotazioni *frmRiepPrenotazioni = nullptr;

TfrmRiepPrenotazioni::TfrmRiepPrenotazioni(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo prenotazioni veicolo"), owner)
{
}
