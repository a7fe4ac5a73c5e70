/*
 * Expands the field list into the definitions behind TRecMulta and composes the line that stands
 * for a fine in the lists.
 */
#include "fines/RecMulta.h"
#include "common/lists/RigaLista.h"

DEFINE_RECORD_FIELDS(TRecMulta, TRECMULTA_FIELDS)

QString RigaElencoMulte(const TRecMulta &r)
{
    RigaLista l;
    l.Colonna(r.Infrazione, 35) << u"  Art. ";
    l.Colonna(r.Articolo, 15) << u"  Cl. ";
    l.Colonna(r.Cliente, 25) << u"  Verb. n. ";
    l.Inizio() << r.NumVerb << u" del " << r.DataVerb;
    l.Colonna(25) << u"  Esito: " << r.Esito;
    return std::move(l).Testo();
}
