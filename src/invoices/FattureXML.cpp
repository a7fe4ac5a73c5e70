#include "invoices/FattureXML.h"

TfrmFattureXML *frmFattureXML = nullptr;

TfrmFattureXML::TfrmFattureXML(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Fatture Elettroniche XML"), owner)
{
}
