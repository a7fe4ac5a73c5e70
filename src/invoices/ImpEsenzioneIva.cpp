#include "invoices/ImpEsenzioneIva.h"
#include "common/Layout.h"

TfrmImpEsenzioneIva *frmImpEsenzioneIva = nullptr;

TfrmImpEsenzioneIva::TfrmImpEsenzioneIva(QWidget *owner)
    : TDialogo(QStringLiteral(" Tabella natura non imponibilità IVA"), owner)
{
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
}
