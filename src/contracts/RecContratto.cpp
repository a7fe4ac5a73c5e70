/*
 * Builds the one-line summary of a contract for the lists; both overloads go through one template,
 * so the two kinds of contract show the same columns in the same order.
 */
#include "contracts/RecContrattoNCC.h"
#include "contracts/RecContrattoNSC.h"
#include "common/lists/RigaLista.h"

namespace {

template <class TRec> QString riga(const TRec &r)
{
    RigaLista l;
    l << u"N. ";
    l.Inizio() << r.NumContratto << u" del " << r.Data;
    l.Colonna(25) << u"  ";
    l.Colonna(r.Cliente, 30) << u"  CF: ";
    l.Colonna(r.CodFisc, 16) << u"  DAL: ";
    l.Colonna(r.DataInizio, 10) << u"  AL: ";
    l.Colonna(r.DataFine, 10) << u"  Targa: ";
    l.Colonna(r.Targa, 12) << u"  Tot. \u20AC " << r.Totale;
    // Testo is called on a moved line, so l must not be used after this.
    return std::move(l).Testo();
}

} // namespace

QString RigaElencoContratti(const TRecContrattoNSC &r) { return riga(r); }
QString RigaElencoContratti(const TRecContrattoNCC &r) { return riga(r); }
