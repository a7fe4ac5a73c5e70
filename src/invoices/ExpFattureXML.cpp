#include "invoices/ExpFattureXML.h"

TfrmExpFattureXML *frmExpFattureXML = nullptr;

TfrmExpFattureXML::TfrmExpFattureXML(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta archivio fatture in Microsoft Excel"), owner)
{
}
