#include "documents/DatiTrasporto.h"

TfrmDatiTrasporto *frmDatiTrasporto = nullptr;

TfrmDatiTrasporto::TfrmDatiTrasporto(QWidget *owner)
    : TDialogo(QStringLiteral(" Dati trasporto"), owner)
{
}
