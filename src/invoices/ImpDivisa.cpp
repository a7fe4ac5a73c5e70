/*
 * Ties the inherited code-table window to Tabella::Divise and adds no other behaviour.
 */
#include "invoices/ImpDivisa.h"

TfrmImpDivisa *frmImpDivisa = nullptr;

TfrmImpDivisa::TfrmImpDivisa(QWidget *owner) : TfrmTabellaCodici(Tabella::Divise, owner) {}
