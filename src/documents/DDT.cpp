#include "documents/DDT.h"
#include "common/Layout.h"

TfrmDDT *frmDDT = nullptr;

TfrmDDT::TfrmDDT(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Archivio Documenti di Trasporto"), owner)
{
    lblFile = HiddenLabel(this, QStringLiteral("lblFile"));
}
