#include "invoices/ImportaPreventivi.h"
#include "common/Layout.h"

TfrmImportaPreventivi *frmImportaPreventivi = nullptr;

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget *owner)
    : TDialogo(QStringLiteral(" Importa dati da preventivo"), owner)
{
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
}
