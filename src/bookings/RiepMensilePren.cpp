#include "bookings/RiepMensilePren.h"

TfrmRiepMensilePren *frmRiepMensilePren = nullptr;

TfrmRiepMensilePren::TfrmRiepMensilePren(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo mensile prenotazioni veicoli"), owner)
{
}
