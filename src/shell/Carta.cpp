#include "shell/Carta.h"

TfrmCarta *frmCarta = nullptr;

TfrmCarta::TfrmCarta(QWidget *owner)
    : TDialogo(QStringLiteral(" Controllo carta di credito"), owner)
{
}
