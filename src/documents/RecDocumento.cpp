/*
 * Builds the text that stands for one document in a list. A single template serves quotes and
 * transport documents, because the fields it reads come from the blocks both records share; only
 * the prefix differs.
 */
#include "documents/RecDDT.h"
#include "documents/RecPreventivo.h"
#include "common/lists/RigaLista.h"

namespace {

template <class TRec> QString riga(const TRec &r, QStringView prefisso)
{
    RigaLista l;
    l << prefisso;
    l.Inizio() << r.NumFatt << u" del " << r.Data;
    l.Colonna(25) << u"  ";
    l.Colonna(r.Cliente, 35) << u"  P.I. ";
    l.Colonna(r.IvaCliente, 11) << u"  Rif. ";
    l.Colonna(r.Riferimenti, 35) << u"  Tot. \u20AC " << r.TotFattura;
    return std::move(l).Testo();
}

} // namespace

QString RigaElencoPreventivi(const TRecPreventivo &r) { return riga(r, u"Prev. n. "); }
QString RigaElencoDDT(const TRecDDT &r) { return riga(r, u"DDT n. "); }
