#include "documents/DatiVeicolo.h"

TfrmDatiVeicolo *frmDatiVeicolo = nullptr;

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget *owner)
    : TDialogo(QStringLiteral(" Dati veicolo"), owner)
{
}
