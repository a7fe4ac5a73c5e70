#include "reports/Statistiche.h"

TfrmStatistiche *frmStatistiche = nullptr;

TfrmStatistiche::TfrmStatistiche(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Grafici statistici fatturato"), owner)
{
}
