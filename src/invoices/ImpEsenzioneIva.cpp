/*
 * Selects Tabella::NatureIva for the inherited code-table window; the base does the rest.
 */
#include "invoices/ImpEsenzioneIva.h"

TfrmImpEsenzioneIva *frmImpEsenzioneIva = nullptr;

TfrmImpEsenzioneIva::TfrmImpEsenzioneIva(QWidget *owner) : TfrmTabellaCodici(Tabella::NatureIva, owner) {}
