#include "maintenance/Confermati.h"

TfrmConfermati *frmConfermati = nullptr;

TfrmConfermati::TfrmConfermati(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo manutenzioni da effettuare"), owner)
{
}
