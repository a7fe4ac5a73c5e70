#include "documents/AnteprimaPrev.h"

TfrmAnteprimaPrev *frmAnteprimaPrev = nullptr;

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget *owner)
    : TDialogo(QStringLiteral(" Anteprima di stampa"), owner)
{
}
