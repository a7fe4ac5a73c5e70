#include "maintenance/ExpGiornaliere.h"

TfrmExpGiornaliere *frmExpGiornaliere = nullptr;

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget *owner)
    : TDialogo(QStringLiteral(" Scadenze del giorno"), owner)
{
}
