#include "maintenance/Confermati.h"
#include "common/Record.h"
#include "common/Testo.h"

TfrmConfermati *frmConfermati = nullptr;

TfrmConfermati::TfrmConfermati(QWidget *owner)
    : TElencoScadenze(QStringLiteral(" Riepilogo manutenzioni da effettuare"), QStringLiteral("Riepilogo manutenzioni da effettuare"),
                      [](const TRecScadenza &r) { return Trim(r.Effettuata) == FlagSiNo(false); }, owner)
{
}
