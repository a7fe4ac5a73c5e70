/*
 * Selects Tabella::SocioUnico for the inherited code-table window; the base does the rest.
 */
#include "invoices/ImpSocioUnico.h"

TfrmImpSocioUnico *frmImpSocioUnico = nullptr;

TfrmImpSocioUnico::TfrmImpSocioUnico(QWidget *owner) : TfrmTabellaCodici(Tabella::SocioUnico, owner) {}
