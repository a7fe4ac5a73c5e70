#include "planner/Disponibilita.h"

TfrmDisponibilita *frmDisponibilita = nullptr;

TfrmDisponibilita::TfrmDisponibilita(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo prenotazioni veicolo"), owner)
{
}
