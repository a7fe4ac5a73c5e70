#include "warehouse/TrovaMagazzino.h"

TfrmTrovaMagazzino *frmTrovaMagazzino = nullptr;

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *owner)
    : TDialogo(QStringLiteral(" Trova articoli in magazzino"), owner)
{
}
