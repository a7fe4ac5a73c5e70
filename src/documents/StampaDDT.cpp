#include "documents/StampaDDT.h"

TfrmStampaDDT *frmStampaDDT = nullptr;

TfrmStampaDDT::TfrmStampaDDT(QWidget *owner)
    : TDialogo(QStringLiteral(" Stampa scheda"), owner)
{
}
