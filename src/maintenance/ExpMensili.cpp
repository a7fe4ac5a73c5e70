/*
 * Shows the deadlines of the month selected in the calendar, taking both the archive's year and
 * the month from GiornoScelto.
 */
#include "maintenance/ExpMensili.h"
#include "common/text/Date.h"
#include "common/text/Testo.h"

TfrmExpMensili *frmExpMensili = nullptr;

TfrmExpMensili::TfrmExpMensili(QWidget *owner)
    : TRiepilogoScadenze(QStringLiteral(" Scadenze del mese"), QStringLiteral("Scadenze_Mensili.xls"),
                         QStringLiteral("Scadenze del mese"), owner)
{
}

QString TfrmExpMensili::Anno() const { return Estrai(DataInTesto(GiornoScelto()), 7, 4); }

bool TfrmExpMensili::Accetta(const TRecScadenza &r) const
{
    // Months count from 1 and the list from 0: March is entry 2. Both names are lowered before
    // comparing.
    const QString mese = LowerAZ(NomiMesi()[GiornoScelto().month() - 1]);
    return LowerAZ(Trim(r.Mese)) == mese && Trim(r.Anno) == Anno();
}
