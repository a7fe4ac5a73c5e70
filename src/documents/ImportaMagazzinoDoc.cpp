/*
 * Builds the article import dialog with its own description label.
 */
#include "documents/ImportaMagazzinoDoc.h"

TfrmImportaMagazzinoDoc *frmImportaMagazzinoDoc = nullptr;

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget *owner)
    : TfrmImportaArticolo(QStringLiteral("Descrizione:"), owner)
{
}
