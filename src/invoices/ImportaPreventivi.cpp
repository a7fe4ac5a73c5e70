#include "invoices/ImportaPreventivi.h"

TfrmImportaPreventivi *frmImportaPreventivi = nullptr;

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget *owner)
    : TDialogo(QStringLiteral(" Importa dati da preventivo"), owner)
{
}
