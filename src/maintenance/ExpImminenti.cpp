#include "maintenance/ExpImminenti.h"

TfrmExpImminenti *frmExpImminenti = nullptr;

TfrmExpImminenti::TfrmExpImminenti(QWidget *owner)
    : TDialogo(QStringLiteral(" Scadenze imminenti"), owner)
{
}
