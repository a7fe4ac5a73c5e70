#include "documents/ImportaMagazzinoDoc.h"

TfrmImportaMagazzinoDoc *frmImportaMagazzinoDoc = nullptr;

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget *owner)
    : TDialogo(QStringLiteral(" Importa articoli da magazzino"), owner)
{
}
