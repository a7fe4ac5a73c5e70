/*
 * Trims, cuts, pads and compares strings by character code: codes up to 32 count as blanks, and
 * case changes touch a-z and A-Z alone, whatever the locale.
 */
#include "common/text/Testo.h"
#include "common/text/Simd.h"

#include <algorithm>

QStringView TrimView(QStringView s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a].unicode() <= 32)
        ++a;
    while (b > a && s[b - 1].unicode() <= 32)
        --b;
    return s.mid(a, b - a);
}

QString Trim(const QString &s)
{
    const QStringView t = TrimView(s);
    return t.size() == s.size() ? s : t.toString();
}

QString UpperAZ(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

QString LowerAZ(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return r;
}

QString Sinistra(const QString &s, int n) { return s.left(std::max(0, n)); }

QString Destra(const QString &s, int n)
{
    n = std::clamp(n, 0, int(s.size()));
    return s.right(n);
}

QString Estrai(const QString &s, int from, int count)
{
    // Positions count from 1; a lower start is raised without shortening the count, so 0 and 2 on
    // "abc" give "ab".
    if (from < 1)
        from = 1;
    return s.mid(from - 1, std::max(0, count));
}

bool SoloCifre(const QString &s)
{
    // Also true for an empty string.
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString Colonna(const QString &value, int width)
{
    // Padding comes before the cut, so "ab" at width 4 grows to six characters, then ends as "ab"
    // and two blanks.
    return Sinistra(Trim(value) + QString(width, u' '), width);
}

int ConfrontaRighe(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *p = a.utf16(), *q = b.utf16();
    qsizetype i = dettaglio::PrefissoComune(a, b);
    // The first difference may be of case alone: "ab" and "AC" tie at 0 and are decided at 1.
    for (; i < n; ++i) {
        char16_t x = p[i], y = q[i];
        if (x == y)
            continue;
        if (x >= u'a' && x <= u'z') x -= 32;
        if (y >= u'a' && y <= u'z') y -= 32;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int ConfrontaRighe(const QString &a, const QString &b) { return ConfrontaRighe(QStringView(a), QStringView(b)); }
