/*
 * Gives TRecTariffa its field definitions and builds its list line column by column in one
 * RigaLista, whose text is moved out at the end.
 */
#include "rates/RecTariffa.h"
#include "common/lists/RigaLista.h"

DEFINE_RECORD_FIELDS(TRecTariffa, TRECTARIFFA_FIELDS)

QString RigaElencoTariffe(const TRecTariffa &r)
{
    RigaLista l;
    l.Colonna(r.Codice, 20) << u"  Tariffa ";
    l.Colonna(r.Tariffa, 14) << u"  ";
    l.Colonna(r.Descrizione, 35) << u"  ";
    l.Colonna(r.Veicolo, 25) << u"  Cl. ";
    l.Colonna(r.Classe, 12) << u"  Posti: ";
    l.Colonna(r.Posti, 5) << u"  € " << r.Importo;
    return std::move(l).Testo();
}
