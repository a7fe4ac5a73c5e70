#include "warehouse/ExpMagazzino.h"

TfrmExpMagazzino *frmExpMagazzino = nullptr;

TfrmExpMagazzino::TfrmExpMagazzino(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta archivio prodotti e servizi in Microsoft Excel"), owner)
{
}
