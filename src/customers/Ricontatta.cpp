#include "customers/Ricontatta.h"

TfrmRicontatta *frmRicontatta = nullptr;

TfrmRicontatta::TfrmRicontatta(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo clienti da ricontattare"), owner)
{
}
