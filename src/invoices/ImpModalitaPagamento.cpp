#include "invoices/ImpModalitaPagamento.h"

TfrmImpModalitaPagamento *frmImpModalitaPagamento = nullptr;

TfrmImpModalitaPagamento::TfrmImpModalitaPagamento(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella modalità di pagamento"), owner)
{
}
