#include "bookings/RecPrenotazione.h"
#include "common/lists/RigaLista.h"

DEFINE_RECORD_FIELDS(TRecPrenotazione, TRECPRENOTAZIONE_FIELDS)

QString RigaElencoPrenotazioni(const TRecPrenotazione &r)
{
    // Make and model are joined before padding, as typed: an empty make leaves a blank in front.
    RigaLista l;
    l.Inizio() << r.Marca << u' ' << r.Modello;
    l.Colonna(26) << u"  Targa: ";
    l.Colonna(r.Targa, 12) << u"  ";
    l.Colonna(r.Cliente, 25) << u"  Tel. ";
    l.Colonna(r.Recapito, 15) << u"  Da: ";
    l.Colonna(r.DataRit, 10) << u"  Ore: ";
    l.Colonna(r.OraRit, 5) << u"  A: " << r.DataRic << u"  Ore: ";
    l.Colonna(r.OraRic, 5);
    return std::move(l).Testo();
}
