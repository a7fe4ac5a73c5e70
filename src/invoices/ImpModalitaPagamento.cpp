/*
 * Opens the inherited code-table window on Tabella::ModalitaPagamento, with no behaviour added.
 */
#include "invoices/ImpModalitaPagamento.h"

TfrmImpModalitaPagamento *frmImpModalitaPagamento = nullptr;

TfrmImpModalitaPagamento::TfrmImpModalitaPagamento(QWidget *owner) : TfrmTabellaCodici(Tabella::ModalitaPagamento, owner) {}
