#include "planner/Giorno.h"

TfrmGiorno *frmGiorno = nullptr;

TfrmGiorno::TfrmGiorno(QWidget *owner)
    : TDialogo(QStringLiteral(" Prenotazione noleggio veicolo"), owner)
{
}
