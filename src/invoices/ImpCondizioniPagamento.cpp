#include "invoices/ImpCondizioniPagamento.h"

TfrmImpCondizioniPagamento *frmImpCondizioniPagamento = nullptr;

TfrmImpCondizioniPagamento::TfrmImpCondizioniPagamento(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella condizioni di pagamento"), owner)
{
}
