#include "maintenance/ExpScadenzario.h"

TfrmExpScadenzario *frmExpScadenzario = nullptr;

TfrmExpScadenzario::TfrmExpScadenzario(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta archivio scadenzario manutenzioni"), owner)
{
}
