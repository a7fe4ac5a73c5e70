#include "invoices/ImpEsenzioneIva.h"

TfrmImpEsenzioneIva *frmImpEsenzioneIva = nullptr;

TfrmImpEsenzioneIva::TfrmImpEsenzioneIva(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella natura non imponibilità IVA"), owner)
{
}
