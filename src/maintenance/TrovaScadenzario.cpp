#include "maintenance/TrovaScadenzario.h"

TfrmTrovaScadenzario *frmTrovaScadenzario = nullptr;

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget *owner)
    : TDialogo(QStringLiteral(" Trova scadenze manutenzioni in archivio"), owner)
{
}
