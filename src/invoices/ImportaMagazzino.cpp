#include "invoices/ImportaMagazzino.h"

TfrmImportaMagazzino *frmImportaMagazzino = nullptr;

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget *owner)
    : TDialogo(QStringLiteral(" Importa articoli da magazzino"), owner)
{
}
