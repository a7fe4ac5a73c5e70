#include "maintenance/NonConfermati.h"
#include "common/Record.h"
#include "common/Testo.h"

TfrmNonConfermati *frmNonConfermati = nullptr;

TfrmNonConfermati::TfrmNonConfermati(QWidget *owner)
    : TElencoScadenze(QStringLiteral(" Riepilogo manutenzioni effettuate"), QStringLiteral("Riepilogo manutenzioni effettuate"),
                      [](const TRecScadenza &r) { return Trim(r.Effettuata) == FlagSiNo(true); }, owner)
{
}
