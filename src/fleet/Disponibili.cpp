#include "fleet/Disponibili.h"

TfrmDisponibili *frmDisponibili = nullptr;

TfrmDisponibili::TfrmDisponibili(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo veicoli disponibili"), owner)
{
}
