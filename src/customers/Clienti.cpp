#include "customers/Clienti.h"

TfrmClienti *frmClienti = nullptr;

TfrmClienti::TfrmClienti(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Anagrafica Clienti"), owner)
{
}
