#include "invoices/ImportaDDT.h"

TfrmImportaDDT *frmImportaDDT = nullptr;

TfrmImportaDDT::TfrmImportaDDT(QWidget *owner)
    : TDialogo(QStringLiteral(" Importa dati da documento di trasporto"), owner)
{
}
