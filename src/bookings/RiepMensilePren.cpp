/*
 * Lists the bookings picked up in the chosen month. Month names are compared as text, trimmed and
 * in lower case, so a stored "Marzo" matches "marzo".
 */
#include "bookings/RiepMensilePren.h"
#include "common/text/Testo.h"

TfrmRiepMensilePren *frmRiepMensilePren = nullptr;

TfrmRiepMensilePren::TfrmRiepMensilePren(QWidget *owner)
    : TRiepilogoPeriodo(QStringLiteral(" Riepilogo mensile prenotazioni veicoli"),
                        QStringLiteral("Selezionare un mese dell'anno e premere Visualizza."), owner)
{
}

void TfrmRiepMensilePren::btnVisualizzaClick()
{
    const QString mese = MeseScelto();
    Visualizza([&](const TRecPrenotazione &r) { return LowerAZ(Trim(r.MeseRit)) == mese; });
}
