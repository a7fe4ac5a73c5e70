#include "documents/Sospesi.h"

TfrmSospesi *frmSospesi = nullptr;

TfrmSospesi::TfrmSospesi(QWidget *owner)
    : TDialogo(QStringLiteral("Riepilogo preventivi in sospeso"), owner)
{
}
