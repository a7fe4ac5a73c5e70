#include "warehouse/Giacenza.h"

TfrmGiacenza *frmGiacenza = nullptr;

TfrmGiacenza::TfrmGiacenza(QWidget *owner)
    : TDialogo(QStringLiteral(" Aggiornamento giacenza"), owner)
{
}
