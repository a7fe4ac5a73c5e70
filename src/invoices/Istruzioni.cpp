#include "invoices/Istruzioni.h"

TfrmIstruzioni *frmIstruzioni = nullptr;

TfrmIstruzioni::TfrmIstruzioni(QWidget *owner)
    : TDialogo(QStringLiteral(" Informazioni sul Codice Destinatario"), owner)
{
}
