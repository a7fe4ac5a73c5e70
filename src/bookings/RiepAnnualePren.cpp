#include "bookings/RiepAnnualePren.h"

TfrmRiepAnnualePren *frmRiepAnnualePren = nullptr;

TfrmRiepAnnualePren::TfrmRiepAnnualePren(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo annuale prenotazioni veicoli"), owner)
{
}
