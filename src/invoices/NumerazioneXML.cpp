/*
 * Changes only the caption of the inherited numbering window.
 */
#include "invoices/NumerazioneXML.h"

TfrmNumerazioneXML *frmNumerazioneXML = nullptr;

TfrmNumerazioneXML::TfrmNumerazioneXML(QWidget *owner) : TfrmNumerazione(owner)
{
    SetCaption(QStringLiteral(" Impostazione inizio numerazione fatture"));
}
