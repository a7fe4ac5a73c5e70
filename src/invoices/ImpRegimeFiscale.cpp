/*
 * Ties the inherited code-table window to Tabella::RegimiFiscali and adds nothing else.
 */
#include "invoices/ImpRegimeFiscale.h"

TfrmImpRegimeFiscale *frmImpRegimeFiscale = nullptr;

TfrmImpRegimeFiscale::TfrmImpRegimeFiscale(QWidget *owner) : TfrmTabellaCodici(Tabella::RegimiFiscali, owner) {}
