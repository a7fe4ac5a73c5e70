/*
 * Reuses the article import window, changing only the label of the description.
 */
#include "invoices/ImportaMagazzino.h"

TfrmImportaMagazzino *frmImportaMagazzino = nullptr;

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget *owner)
    : TfrmImportaArticolo(QStringLiteral("Descrizione in fattura:"), owner)
{
}
