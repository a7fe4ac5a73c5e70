#include "documents/StampaPrev.h"

TfrmStampaPrev *frmStampaPrev = nullptr;

TfrmStampaPrev::TfrmStampaPrev(QWidget *owner)
    : TDialogo(QStringLiteral(" Stampa scheda"), owner)
{
}
