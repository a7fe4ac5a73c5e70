#include "invoices/Sospese.h"

TfrmSospese *frmSospese = nullptr;

TfrmSospese::TfrmSospese(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo fatture non saldate"), owner)
{
}
