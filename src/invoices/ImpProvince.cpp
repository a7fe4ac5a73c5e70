/*
 * Passes Tabella::Province to the code-table base, which supplies the window's behaviour.
 */
#include "invoices/ImpProvince.h"

TfrmImpProvince *frmImpProvince = nullptr;

TfrmImpProvince::TfrmImpProvince(QWidget *owner) : TfrmTabellaCodici(Tabella::Province, owner) {}
