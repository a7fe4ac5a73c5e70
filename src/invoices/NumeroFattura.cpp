#include "invoices/NumeroFattura.h"
#include "common/Archive.h"
#include "common/Testo.h"

#include <algorithm>
#include <set>

namespace {

QString Anno(const TRecFattura &r) { return Trim(r.Data).right(4); }

// A number of digits alone compares as a number ("00012" is 12); any other as its text.
QString Chiave(const QString &numero)
{
    const QString t = Trim(numero);
    if (t.isEmpty() || std::any_of(t.begin(), t.end(), [](QChar c) { return c < u'0' || c > u'9'; }))
        return t;
    qsizetype zeri = 0;
    while (zeri < t.size() - 1 && t[zeri] == u'0')
        ++zeri;
    return t.mid(zeri);
}

// The numbers of the stored invoices of one year.
std::set<QString> NumeriAnno(const QString &anno)
{
    std::set<QString> numeri;
    ScorriArchivio<TRecFattura>(ArchivioFatture(), [&](const TRecFattura &f, int) {
        if (Anno(f) == anno)
            numeri.insert(Chiave(f.Numero));
    });
    return numeri;
}

} // namespace

bool NumeroFatturaUsato(const TRecFattura &r) { return NumeriAnno(Anno(r)).count(Chiave(r.Numero)) > 0; }

QString NumeroFatturaLibero(const TRecFattura &r)
{
    const std::set<QString> numeri = NumeriAnno(Anno(r));
    bool ok = false;
    qlonglong n = Chiave(r.Numero).toLongLong(&ok);
    if (!ok)
        n = 0;
    do
        ++n;
    while (numeri.count(QString::number(n)));
    const QString testo = QString::number(n);
    return testo.size() < 5 ? Destra(QStringLiteral("00000") + testo, 5) : testo;
}
