#include "warehouse/ValoreTotale.h"

TfrmValoreTotale *frmValoreTotale = nullptr;

TfrmValoreTotale::TfrmValoreTotale(QWidget *owner)
    : TDialogo(QStringLiteral(" Inventario articoli in magazzino"), owner)
{
}
