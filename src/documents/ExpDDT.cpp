#include "documents/ExpDDT.h"

TfrmExpDDT *frmExpDDT = nullptr;

TfrmExpDDT::TfrmExpDDT(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta archivio Documenti di Trasporto in Microsoft Excel"), owner)
{
}
