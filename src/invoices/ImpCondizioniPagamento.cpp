/*
 * Specialises the shared code-table form only by passing it the CondizioniPagamento table.
 */
#include "invoices/ImpCondizioniPagamento.h"

TfrmImpCondizioniPagamento *frmImpCondizioniPagamento = nullptr;

TfrmImpCondizioniPagamento::TfrmImpCondizioniPagamento(QWidget *owner) : TfrmTabellaCodici(Tabella::CondizioniPagamento, owner) {}
