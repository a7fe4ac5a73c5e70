/*
 * Fixes the stored layout of the invoice record and provides its list line, the VAT natura codes
 * and small field lookups. The offset checks stop the build if a changed field shifts the data
 * already saved in archives.
 */
#include "invoices/RecFattura.h"
#include "common/lists/RigaLista.h"
#include "common/text/Testo.h"

#include <cstddef>

DEFINE_RECORD_FIELDS(TRecFattura, TRECFATTURA_FIELDS)

static_assert(offsetof(TRecFattura, Divisa) == 273);
static_assert(offsetof(TRecFattura, DenominazioneCliente) == 1180);
static_assert(offsetof(TRecFattura, Causale) == 1921);
static_assert(offsetof(TRecFattura, Quant) == 2838);
// Each element takes its capacity plus a length byte: 50 quantities of 8 + 1 bytes put DescBene at
// 2838 + 450 = 3288.
static_assert(offsetof(TRecFattura, DescBene) == 3288);
static_assert(offsetof(TRecFattura, PrezzoTot) == 18438);
static_assert(offsetof(TRecFattura, AllImponibile) == 19238);
static_assert(offsetof(TRecFattura, RifNatura) == 19742);
static_assert(offsetof(TRecFattura, DenominazioneDittaInXml) == 21863);
static_assert(offsetof(TRecFattura, File) == 21884);

QString RigaElencoFatture(const TRecFattura &r)
{
    RigaLista l;
    l << u"Doc. n. ";
    l.Colonna(r.Numero, 10) << u"  Data: ";
    l.Colonna(r.Data, 10) << u"  ";
    l.Colonna(r.DenominazioneCliente, 35) << u"  C.F. ";
    l.Colonna(r.CodFiscCliente, 16) << u"  ";
    l.Colonna(r.DescBene[0], 38) << u"  Tot. " << r.TotFattura;
    // The builder is given up here and must not be used after the move.
    return std::move(l).Testo();
}

const QStringList &CodiciNatura()
{
    // Built once, at the first call, so the returned reference stays valid. The order must match
    // TRIV_RIFERIMENTI_NATURA, entry by entry.
    static const QStringList codici = {
        QStringLiteral("N1"),   QStringLiteral("N2.1"), QStringLiteral("N2.2"), QStringLiteral("N3.1"),
        QStringLiteral("N3.2"), QStringLiteral("N3.3"), QStringLiteral("N3.4"), QStringLiteral("N3.5"),
        QStringLiteral("N3.6"), QStringLiteral("N4"),   QStringLiteral("N5"),   QStringLiteral("N6.1"),
        QStringLiteral("N6.2"), QStringLiteral("N6.3"), QStringLiteral("N6.4"), QStringLiteral("N6.5"),
        QStringLiteral("N6.6"), QStringLiteral("N6.7"), QStringLiteral("N6.8"), QStringLiteral("N6.9"),
        QStringLiteral("N7")};
    return codici;
}

QString SuffissoNatura(const QString &codice)
{
    QString s = codice;
    s.remove(u'.');
    // Padding never shortens: "N3.4" becomes "N34", then "0N34".
    return s.rightJustified(4, u'0');
}

// Needs a real field, since Testo takes the capacity as passo - 1.
bool CampoFattura::Spuntato(const TRecFattura &r) const { return Trim(Testo(r)) == FlagSiNo(true); }

int CapacitaCampo(const QString &controllo)
{
    // The first field bound to that control decides the capacity.
    for (const FieldInfo &f : TRecFattura::Fields())
        if (f.control == controllo)
            return f.capacity;
    return 0;
}
