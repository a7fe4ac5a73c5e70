#include "rates/ExpTariffario.h"

TfrmExpTariffario *frmExpTariffario = nullptr;

TfrmExpTariffario::TfrmExpTariffario(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta archivio tariffario in Microsoft Excel"), owner)
{
}
