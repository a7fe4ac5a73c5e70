#include "invoices/NumerazioneXML.h"

TfrmNumerazioneXML *frmNumerazioneXML = nullptr;

TfrmNumerazioneXML::TfrmNumerazioneXML(QWidget *owner)
    : TDialogo(QStringLiteral(" Impostazione inizio numerazione fatture"), owner)
{
}
