#include "invoices/NumerazioneXML.h"
#include "common/Layout.h"

TfrmNumerazioneXML *frmNumerazioneXML = nullptr;

TfrmNumerazioneXML::TfrmNumerazioneXML(QWidget *owner)
    : TDialogo(QStringLiteral(" Impostazione inizio numerazione fatture"), owner)
{
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
}
