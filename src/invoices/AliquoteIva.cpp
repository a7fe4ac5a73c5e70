#include "invoices/AliquoteIva.h"

TfrmAliquoteIva *frmAliquoteIva = nullptr;

TfrmAliquoteIva::TfrmAliquoteIva(QWidget *owner)
    : TDialogo(QStringLiteral(" Impostazione aliquote IVA"), owner)
{
}
