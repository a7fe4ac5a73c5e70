#include "fleet/Flotta.h"

TfrmFlotta *frmFlotta = nullptr;

TfrmFlotta::TfrmFlotta(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Parco Automezzi"), owner)
{
}
