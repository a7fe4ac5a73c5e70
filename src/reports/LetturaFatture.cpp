/*
 * Converts the date and the total of an invoice from stored text, or stops with an error that
 * quotes the text as stored.
 */
#include "reports/LetturaFatture.h"
#include "common/text/Date.h"
#include "common/lists/ErroreElenco.h"
#include "common/controls/Numeri.h"
#include "common/text/Testo.h"

namespace {

// Must not return: the callers rely on it to avoid handing back an unset value, so
// SchedaIlleggibile has to leave by an exception.
[[noreturn]] void nonLeggibile(const TRecFattura &r, int numero, const QString &campo, const QString &valore,
                               const QString &cosa, const QString &opera)
{
    SchedaIlleggibile(numero, QStringLiteral("fattura n. \"%1\"").arg(Trim(r.Numero)), campo, valore, cosa, opera);
}

} // namespace

QDate DataFattura(const TRecFattura &r, int numero, const QString &opera)
{
    const QString testo = r.Data;
    QDate d;
    if (!TestoInData(Trim(testo), d))
        nonLeggibile(r, numero, QStringLiteral("data"), testo, QStringLiteral("una data"), opera);
    return d;
}

double TotaleFattura(const TRecFattura &r, int numero, const QString &opera)
{
    const QString testo = r.TotFattura;
    double v;
    if (!TestoInNumero(testo, v))
        nonLeggibile(r, numero, QStringLiteral("totale fattura"), testo, QStringLiteral("un numero"), opera);
    return v;
}
