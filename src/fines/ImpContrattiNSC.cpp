#include "fines/ImpContrattiNSC.h"

TfrmImpContrattiNSC *frmImpContrattiNSC = nullptr;

TfrmImpContrattiNSC::TfrmImpContrattiNSC(QWidget *owner)
    : TDialogo(QStringLiteral(" Importa dati da archivio annuale contratti N.S.C."), owner)
{
}
