#include "invoices/ImpSocioUnico.h"

TfrmImpSocioUnico *frmImpSocioUnico = nullptr;

TfrmImpSocioUnico::TfrmImpSocioUnico(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella Socio Unico"), owner)
{
}
