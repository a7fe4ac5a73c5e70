#include "documents/AnteprimaDDT.h"

TfrmAnteprimaDDT *frmAnteprimaDDT = nullptr;

TfrmAnteprimaDDT::TfrmAnteprimaDDT(QWidget *owner)
    : TDialogo(QStringLiteral(" Anteprima di stampa"), owner)
{
}
