#include "invoices/ImpRegimeFiscale.h"

TfrmImpRegimeFiscale *frmImpRegimeFiscale = nullptr;

TfrmImpRegimeFiscale::TfrmImpRegimeFiscale(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella Regimi Fiscali"), owner)
{
}
