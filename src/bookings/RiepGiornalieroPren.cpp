/*
 * Adds a day combo to the month panel and lists the bookings whose stored pick-up day and month
 * both match the choice.
 */
#include "bookings/RiepGiornalieroPren.h"
#include "common/forms/SchedaForm.h"
#include "common/text/Testo.h"

#include <QHBoxLayout>

TfrmRiepGiornalieroPren *frmRiepGiornalieroPren = nullptr;

TfrmRiepGiornalieroPren::TfrmRiepGiornalieroPren(QWidget *owner)
    : TRiepilogoPeriodo(QStringLiteral(" Riepilogo giornaliero prenotazioni veicoli"),
                        QStringLiteral("Selezionare un giorno e un mese dell'anno e premere Visualizza."), owner)
{
    cboGiorno = Named<QComboBox>(panAnno, QStringLiteral("cboGiorno"));
    for (int g = 1; g <= 31; ++g)
        cboGiorno->addItem(QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0')));
    cboGiorno->setFont(cboSelezione->font());
    DigitaInElenco(cboGiorno);
    // Position 1 comes after the leading stretch, so the day stands to the left of the month.
    Scelte()->insertWidget(1, cboGiorno);
}

void TfrmRiepGiornalieroPren::FormShow()
{
    TRiepilogoPeriodo::FormShow();
    cboGiorno->setCurrentIndex(0);
}

void TfrmRiepGiornalieroPren::btnVisualizzaClick()
{
    // Index 0 is day 1, so index 4 gives "05". The zero matters: the stored day is compared as
    // text, and "5" would not equal "05".
    const QString giorno = QStringLiteral("%1").arg(cboGiorno->currentIndex() + 1, 2, 10, QLatin1Char('0'));
    const QString mese = MeseScelto();
    Visualizza([&](const TRecPrenotazione &r) {
        return LowerAZ(Trim(r.GiornoRit)) == giorno && LowerAZ(Trim(r.MeseRit)) == mese;
    });
}
