#include "invoices/ImpCondizioniPagamento.h"
#include "common/Layout.h"

TfrmImpCondizioniPagamento *frmImpCondizioniPagamento = nullptr;

TfrmImpCondizioniPagamento::TfrmImpCondizioniPagamento(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella condizioni di pagamento"), owner)
{
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
}
