#include "invoices/TrovaFattureXML.h"

TfrmTrovaFattureXML *frmTrovaFattureXML = nullptr;

TfrmTrovaFattureXML::TfrmTrovaFattureXML(QWidget *owner)
    : TDialogo(QStringLiteral(" Trova fatture in archivio"), owner)
{
}
