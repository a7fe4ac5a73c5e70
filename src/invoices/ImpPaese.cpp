#include "invoices/ImpPaese.h"

TfrmImpPaese *frmImpPaese = nullptr;

TfrmImpPaese::TfrmImpPaese(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella Paesi del mondo"), owner)
{
}
