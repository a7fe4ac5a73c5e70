/*
 * Lists the deadlines whose Effettuata is "Sì", blanks around it ignored; the test is all it adds
 * to TElencoScadenze.
 */
#include "maintenance/NonConfermati.h"
#include "common/storage/Record.h"
#include "common/text/Testo.h"

TfrmNonConfermati *frmNonConfermati = nullptr;

TfrmNonConfermati::TfrmNonConfermati(QWidget *owner)
    : TElencoScadenze(QStringLiteral(" Riepilogo manutenzioni effettuate"), QStringLiteral("Riepilogo manutenzioni effettuate"),
                      [](const TRecScadenza &r) { return Trim(r.Effettuata) == FlagSiNo(true); }, owner)
{
}
