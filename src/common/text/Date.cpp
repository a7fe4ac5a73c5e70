/*
 * Turns dates, times and month names into text and back. Complete dates go through one strict
 * pattern, while a date still being typed is first measured for a whole date at its start, then
 * split into parts, with the missing ones taken from a base date.
 */
#include "common/text/Date.h"
#include "common/text/Testo.h"

#include <QRegularExpression>

QString DataInTesto(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QString OraInTesto(const QTime &t) { return t.toString(QStringLiteral("hh:mm")); }

bool TestoInData(const QString &text, QDate &date)
{
    // One for each thread: lists read dates on several threads at once.
    static thread_local const QRegularExpression re(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto m = re.match(Trim(text));
    if (!m.hasMatch())
        return false;
    // The pattern lets 31/02/2026 through; isValid turns it down, and date keeps its old value on
    // every failure.
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return false;
    date = d;
    return true;
}

bool DataValida(const QString &text)
{
    QDate d;
    return TestoInData(text, d);
}

namespace {

std::optional<QDate> dataParti(const QString &testo, const QDate &base)
{
    static thread_local const QRegularExpression separatore(QStringLiteral("[/.-]"));
    // Without separators the parts are two digits, two digits and the year.
    const QStringList parti = testo.contains(separatore)
                                  ? testo.split(separatore)
                                  : QStringList{testo.left(2), testo.mid(2, 2), testo.mid(4)};
    if (parti.size() > 3)
        return {};
    // Parts left empty keep these values: "15/" on a base of 10/03/2026 gives 15/03/2026, and
    // "1512" splits into 15, 12 and an empty year.
    int valori[3] = {base.day(), base.month(), base.year()};
    for (int i = 0; i < int(parti.size()); ++i) {
        const QString &p = parti[i];
        if (p.isEmpty())
            continue;
        if (p.size() > (i < 2 ? 2 : 4) || !SoloCifre(p))
            return {};
        valori[i] = p.toInt();
        // Two digits count from 2000, so 26 is 2026; one or three digits are a year half typed and
        // name no date.
        if (i == 2 && p.size() == 2)
            valori[i] += 2000;
        else if (i == 2 && p.size() != 4)
            return {};
    }
    const QDate d(valori[2], valori[1], valori[0]);
    if (!d.isValid())
        return {};
    return d;
}

} // namespace

int FormaDataIntera(const QString &testo)
{
    // The lookaheads are not part of the captured length: "3.1.27 " gives 6. "3.1.202" gives 0,
    // since a digit follows its first two year digits.
    static thread_local const QRegularExpression intera(
        QStringLiteral("^(?:[0-9]{1,2}[/.-][0-9]{1,2}[/.-](?:[0-9]{4}|[0-9]{2}(?![0-9]))|[0-9]{8}|[0-9]{6}(?=[^0-9]))"));
    const auto m = intera.match(testo);
    return m.hasMatch() ? int(m.capturedLength()) : 0;
}

int DataIntera(const QString &testo)
{
    const int n = FormaDataIntera(testo);
    // The shape holds all three parts, so the invalid base is never drawn on.
    return n > 0 && dataParti(testo.left(n), QDate()) ? n : 0;
}

std::optional<QDate> DataDigitata(const QString &testo, const QDate &base)
{
    // Cutting at the whole date drops what follows; otherwise the full text is parsed, and a stray
    // character makes it fail.
    const int intera = DataIntera(testo);
    return dataParti(intera ? testo.left(intera) : testo, base);
}

QString CifreMese(const QString &nome)
{
    const QString n = Trim(LowerAZ(nome));
    // The position gives the number, padded to two digits: index 2, Marzo, becomes "03".
    for (int i = 0; i < 12; ++i)
        if (LowerAZ(NomiMesi()[i]) == n)
            return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    return {};
}

QString AnnoCorrente() { return QDate::currentDate().toString(QStringLiteral("yyyy")); }

bool AnnoValido(const QString &anno) { return anno.size() == 4 && SoloCifre(anno); }

const QStringList &NomiMesi()
{
    static const QStringList l = {QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
                                  QStringLiteral("Aprile"), QStringLiteral("Maggio"), QStringLiteral("Giugno"),
                                  QStringLiteral("Luglio"), QStringLiteral("Agosto"), QStringLiteral("Settembre"),
                                  QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
    return l;
}
