#include "customers/ExpClienti.h"

TfrmExpClienti *frmExpClienti = nullptr;

TfrmExpClienti::TfrmExpClienti(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta archivio clienti in Microsoft Excel"), owner)
{
}
