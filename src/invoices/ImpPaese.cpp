/*
 * Passes Tabella::Paesi to the code-table base, which supplies the window's behaviour.
 */
#include "invoices/ImpPaese.h"

TfrmImpPaese *frmImpPaese = nullptr;

TfrmImpPaese::TfrmImpPaese(QWidget *owner) : TfrmTabellaCodici(Tabella::Paesi, owner) {}
