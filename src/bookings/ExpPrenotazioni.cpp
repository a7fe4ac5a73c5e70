#include "bookings/ExpPrenotazioni.h"

TfrmExpPrenotazioni *frmExpPrenotazioni = nullptr;

TfrmExpPrenotazioni::TfrmExpPrenotazioni(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta archivio prenotazioni veicoli"), owner)
{
}
