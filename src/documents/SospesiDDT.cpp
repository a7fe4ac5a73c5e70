#include "documents/SospesiDDT.h"

TfrmSospesiDDT *frmSospesiDDT = nullptr;

TfrmSospesiDDT::TfrmSospesiDDT(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo carichi non consegnati"), owner)
{
}
