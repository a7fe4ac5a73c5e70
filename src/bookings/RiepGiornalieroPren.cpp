#include "bookings/RiepGiornalieroPren.h"

TfrmRiepGiornalieroPren *frmRiepGiornalieroPren = nullptr;

TfrmRiepGiornalieroPren::TfrmRiepGiornalieroPren(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo giornaliero prenotazioni veicoli"), owner)
{
}
