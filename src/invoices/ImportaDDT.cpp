#include "invoices/ImportaDDT.h"
#include "common/Layout.h"

TfrmImportaDDT *frmImportaDDT = nullptr;

TfrmImportaDDT::TfrmImportaDDT(QWidget *owner)
    : TDialogo(QStringLiteral(" Importa dati da documento di trasporto"), owner)
{
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
}
