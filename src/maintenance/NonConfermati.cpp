#include "maintenance/NonConfermati.h"

TfrmNonConfermati *frmNonConfermati = nullptr;

TfrmNonConfermati::TfrmNonConfermati(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo manutenzioni effettuate"), owner)
{
}
