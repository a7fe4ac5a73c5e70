#include "customers/TrovaClienti.h"

TfrmTrovaClienti *frmTrovaClienti = nullptr;

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner)
    : TDialogo(QStringLiteral(" Trova clienti in archivio"), owner)
{
}
