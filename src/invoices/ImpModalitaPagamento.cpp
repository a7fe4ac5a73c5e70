#include "invoices/ImpModalitaPagamento.h"
#include "common/Layout.h"

TfrmImpModalitaPagamento *frmImpModalitaPagamento = nullptr;

TfrmImpModalitaPagamento::TfrmImpModalitaPagamento(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella modalità di pagamento"), owner)
{
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
}
