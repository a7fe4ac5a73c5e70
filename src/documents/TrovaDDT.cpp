#include "documents/TrovaDDT.h"

TfrmTrovaDDT *frmTrovaDDT = nullptr;

TfrmTrovaDDT::TfrmTrovaDDT(QWidget *owner)
    : TDialogo(QStringLiteral(" Trova Documenti di Trasporto in archivio"), owner)
{
}
