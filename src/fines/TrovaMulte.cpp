#include "fines/TrovaMulte.h"

TfrmTrovaMulte *frmTrovaMulte = nullptr;

TfrmTrovaMulte::TfrmTrovaMulte(QWidget *owner)
    : TDialogo(QStringLiteral(" Trova ricorsi contro multe in archivio"), owner)
{
}
