#include "fleet/TrovaFlotta.h"

TfrmTrovaFlotta *frmTrovaFlotta = nullptr;

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget *owner)
    : TDialogo(QStringLiteral(" Trova automezzi in archivio"), owner)
{
}
