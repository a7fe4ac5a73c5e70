#include "documents/TrovaPreventivi.h"

TfrmTrovaPreventivi *frmTrovaPreventivi = nullptr;

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget *owner)
    : TDialogo(QStringLiteral(" Trova preventivi in archivio"), owner)
{
}
