#include "maintenance/ExpImminenti.h"
#include "common/text/Date.h"
#include "maintenance/ScadenzaImminente.h"

TfrmExpImminenti *frmExpImminenti = nullptr;

TfrmExpImminenti::TfrmExpImminenti(QWidget *owner)
    : TRiepilogoScadenze(QStringLiteral(" Scadenze imminenti"), QStringLiteral("Scadenze_Imminenti.xls"),
                         QStringLiteral("Scadenze imminenti"), owner)
{
}

QString TfrmExpImminenti::Anno() const { return AnnoCorrente(); }

// A record whose date or warning days do not convert is left out; the others still show.
bool TfrmExpImminenti::Accetta(const TRecScadenza &r) const
{
    return ScadenzaImminente(r, QDate::currentDate()).value_or(false);
}
