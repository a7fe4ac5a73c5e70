#include "maintenance/DaConfermare.h"

TfrmDaConfermare *frmDaConfermare = nullptr;

TfrmDaConfermare::TfrmDaConfermare(QWidget *owner)
    : TDialogo(QStringLiteral(" Riepilogo appuntamenti da confermare"), owner)
{
}
