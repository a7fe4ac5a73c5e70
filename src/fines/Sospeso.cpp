#include "fines/Sospeso.h"

TfrmSospeso *frmSospeso = nullptr;

TfrmSospeso::TfrmSospeso(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo ricorsi in sospeso"), owner)
{
}
