/*
 * Ties the inherited code-table window to Tabella::TipiDocumento and adds nothing else.
 */
#include "invoices/ImpTipoDocumento.h"

TfrmImpTipoDocumento *frmImpTipoDocumento = nullptr;

TfrmImpTipoDocumento::TfrmImpTipoDocumento(QWidget *owner) : TfrmTabellaCodici(Tabella::TipiDocumento, owner) {}
