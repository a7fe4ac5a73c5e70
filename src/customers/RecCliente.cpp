/*
 * Defines the customer record's fields and builds its fixed-column list line, with one template
 * behind both variants, which differ in the closing text.
 */
#include "customers/RecCliente.h"
#include "common/lists/RigaLista.h"

DEFINE_RECORD_FIELDS(TRecCliente, TRECCLIENTE_FIELDS)

namespace {

// N is deduced, so the closing field may have a capacity of its own.
template <int N> QString rigaCliente(const TRecCliente &r, const ShortString<N> &ultima)
{
    RigaLista l;
    l.Inizio() << r.Cognome << u' ' << r.Nome;
    l.Colonna(30) << u"  Tel. ";
    l.Colonna(r.Recapito, 16) << u"  C.F. ";
    l.Colonna(r.CodFisc, 16) << u"  Patente: ";
    l.Colonna(r.TipoPat, 10) << u"  " << ultima;
    return std::move(l).Testo();
}

} // namespace

QString RigaElencoClienti(const TRecCliente &r) { return rigaCliente(r, r.Note); }

QString RigaRicontattaClienti(const TRecCliente &r) { return rigaCliente(r, r.Questioni); }
