#include "bookings/Prenotazioni.h"

TfrmPrenotazioni *frmPrenotazioni = nullptr;

TfrmPrenotazioni::TfrmPrenotazioni(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Prenotazione Veicoli"), owner)
{
}
