#include "bookings/TrovaPrenotazioni.h"

TfrmTrovaPrenotazioni *frmTrovaPrenotazioni = nullptr;

TfrmTrovaPrenotazioni::TfrmTrovaPrenotazioni(QWidget *owner)
    : TDialogo(QStringLiteral(" Trova prenotazioni veicoli in archivio"), owner)
{
}
