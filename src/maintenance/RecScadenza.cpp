#include "maintenance/RecScadenza.h"
#include "common/lists/RigaLista.h"

DEFINE_RECORD_FIELDS(TRecScadenza, TRECSCADENZA_FIELDS)

QString RigaElencoScadenze(const TRecScadenza &r)
{
    // Make and model are joined before padding: an empty make leaves a blank in front.
    RigaLista l;
    l.Inizio() << r.Marca << u' ' << r.Modello;
    l.Colonna(28) << u"  Targa: ";
    l.Colonna(r.Targa, 12) << u"  Data: ";
    l.Colonna(r.Data, 10) << u"  Ora: ";
    l.Colonna(r.Ora, 5) << u"  ";
    l.Colonna(r.Conducente, 28) << u"  Tel. ";
    l.Colonna(r.Recapito, 14) << u"  " << r.Manutenzione;
    return std::move(l).Testo();
}
