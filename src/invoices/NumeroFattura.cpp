#include "invoices/NumeroFattura.h"
#include "common/Archive.h"
#include "common/Testo.h"

#include <set>

namespace {

QString Anno(const TRecFattura &r) { return Trim(r.Data).right(4); }

// A number of digits alone compares as a number ("00012" is 12); any other as its text.
QString Chiave(const QString &numero)
{
    const QString t = Trim(numero);
    bool cifre = !t.isEmpty();
    for (const QChar c : t)
        cifre = cifre && c >= u'0' && c <= u'9';
    if (!cifre)
        return t;
    const qsizetype primo = t.indexOf(QRegularExpression(QStringLiteral("[^0]")));
    return primo < 0 ? QStringLiteral("0") : t.mid(primo);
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

bool NumeroFatturaUsato(const TRecFattura &r)
{
    const QString anno = Anno(r), numero = Chiave(r.Numero);
    bool usato = false;
    ScorriArchivio<TRecFattura>(ArchivioFatture(), [&](const TRecFattura &f, int) {
        usato = usato || (Anno(f) == anno && Chiave(f.Numero) == numero);
    });
    return usato;
}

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
