#include "documents/ExpPreventivi.h"

TfrmExpPreventivi *frmExpPreventivi = nullptr;

TfrmExpPreventivi::TfrmExpPreventivi(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta archivio preventivi in Microsoft Excel"), owner)
{
}
