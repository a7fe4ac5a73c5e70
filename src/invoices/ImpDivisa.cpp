#include "invoices/ImpDivisa.h"

TfrmImpDivisa *frmImpDivisa = nullptr;

TfrmImpDivisa::TfrmImpDivisa(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella tipi di divisa"), owner)
{
}
