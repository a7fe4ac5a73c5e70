/*
 * Lists the deadlines whose DaConfermare is "Sì", blanks around it ignored; Effettuata plays no
 * part in the test.
 */
#include "maintenance/DaConfermare.h"
#include "common/storage/Record.h"
#include "common/text/Testo.h"

TfrmDaConfermare *frmDaConfermare = nullptr;

TfrmDaConfermare::TfrmDaConfermare(QWidget *owner)
    : TElencoScadenze(QStringLiteral(" Riepilogo appuntamenti da confermare"), QStringLiteral("Riepilogo appuntamenti da confermare"),
                      [](const TRecScadenza &r) { return Trim(r.DaConfermare) == FlagSiNo(true); }, owner)
{
}
