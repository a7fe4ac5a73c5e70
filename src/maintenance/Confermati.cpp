/*
 * Lists the deadlines whose Effettuata is "No", blanks around it ignored; the test is all it adds
 * to TElencoScadenze.
 */
#include "maintenance/Confermati.h"
#include "common/storage/Record.h"
#include "common/text/Testo.h"

TfrmConfermati *frmConfermati = nullptr;

TfrmConfermati::TfrmConfermati(QWidget *owner)
    : TElencoScadenze(QStringLiteral(" Riepilogo manutenzioni da effettuare"), QStringLiteral("Riepilogo manutenzioni da effettuare"),
                      [](const TRecScadenza &r) { return Trim(r.Effettuata) == FlagSiNo(false); }, owner)
{
}
