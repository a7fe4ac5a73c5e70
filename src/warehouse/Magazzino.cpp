#include "warehouse/Magazzino.h"

TfrmMagazzino *frmMagazzino = nullptr;

TfrmMagazzino::TfrmMagazzino(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Magazzino Prodotti e Servizi"), owner)
{
}
