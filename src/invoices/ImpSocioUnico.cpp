#include "invoices/ImpSocioUnico.h"
#include "common/Layout.h"

TfrmImpSocioUnico *frmImpSocioUnico = nullptr;

TfrmImpSocioUnico::TfrmImpSocioUnico(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella Socio Unico"), owner)
{
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
}
