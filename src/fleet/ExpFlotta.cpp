#include "fleet/ExpFlotta.h"

TfrmExpFlotta *frmExpFlotta = nullptr;

TfrmExpFlotta::TfrmExpFlotta(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta archivio parco automezzi in Microsoft Excel"), owner)
{
}
