/*
 * Shows the deadlines of the day selected in the calendar. The day picks the archive through Anno
 * and the records through Accetta.
 */
#include "maintenance/ExpGiornaliere.h"
#include "common/text/Date.h"
#include "common/text/Testo.h"

TfrmExpGiornaliere *frmExpGiornaliere = nullptr;

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget *owner)
    : TRiepilogoScadenze(QStringLiteral(" Scadenze del giorno"), QStringLiteral("Scadenze_Giornaliere.xls"),
                         QStringLiteral("Scadenze del giorno"), owner)
{
}

// Four characters from the seventh: "15/03/2025" gives "2025".
QString TfrmExpGiornaliere::Anno() const { return Estrai(DataInTesto(GiornoScelto()), 7, 4); }

bool TfrmExpGiornaliere::Accetta(const TRecScadenza &r) const { return Trim(r.Data) == DataInTesto(GiornoScelto()); }
