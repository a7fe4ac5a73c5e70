#include "rates/TrovaTariffa.h"

TfrmTrovaTariffa *frmTrovaTariffa = nullptr;

TfrmTrovaTariffa::TfrmTrovaTariffa(QWidget *owner)
    : TDialogo(QStringLiteral(" Trova tariffe in archivio"), owner)
{
}
