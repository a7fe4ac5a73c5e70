#include "fines/ExpMulte.h"

TfrmExpMulte *frmExpMulte = nullptr;

TfrmExpMulte::TfrmExpMulte(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta archivio ricorsi multe in Microsoft Excel"), owner)
{
}
