/*
 * Builds one line of text for an invoice: fixed labels alternate with the record's values, from
 * number and date to total.
 */
#include "common/RigaLista.h"
#include "invoices/RecFattura.h"

QString RigaElencoFatture(const TRecFattura &r)
{
    RigaLista l;
    l << u"Doc. n. ";
    l.Colonna(r.Numero, 10) << u"  Data: ";
    l.Colonna(r.Data, 10) << u"  ";
    l.Colonna(r.DenominazioneCliente, 35) << u"  C.F. ";
    l.Colonna(r.CodFiscCliente, 16) << u"  ";
    l.Colonna(r.DescBene[0], 38) << u"  Tot. " << r.TotFattura;
    return std::move(l).Testo();
}
