/*
 * Lists the whole open year: the predicate accepts every booking, leaving the base class's year
 * test as the sole filter.
 */
#include "bookings/RiepAnnualePren.h"

TfrmRiepAnnualePren *frmRiepAnnualePren = nullptr;

TfrmRiepAnnualePren::TfrmRiepAnnualePren(QWidget *owner)
    : TRiepilogoPren(QStringLiteral(" Riepilogo annuale prenotazioni veicoli"), owner)
{
}

void TfrmRiepAnnualePren::FormShow()
{
    Riempi([](const TRecPrenotazione &) { return true; });
}
