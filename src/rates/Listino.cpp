#include "rates/Listino.h"

TfrmListino *frmListino = nullptr;

TfrmListino::TfrmListino(QWidget *owner)
    : TDialogo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Listino Tariffe Noleggio"), owner)
{
}
