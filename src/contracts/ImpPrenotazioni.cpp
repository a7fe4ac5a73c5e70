#include "contracts/ImpPrenotazioni.h"

TfrmImpPrenotazioni *frmImpPrenotazioni = nullptr;

TfrmImpPrenotazioni::TfrmImpPrenotazioni(QWidget *owner)
    : TDialogo(QStringLiteral(" Importa dati da archivio annuale prenotazioni"), owner)
{
}
