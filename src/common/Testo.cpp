/*
 * Trims, folds, cuts and compares strings by plain character codes, whatever the locale. Only a-z
 * and A-Z change case, so folding keeps the length. The list order first skips the common
 * beginning through PrefissoComune, then goes on character by character with case folded.
 */
#include "common/Testo.h"
#include "common/OrdineRighe.h"
#include "common/TestoVeloce.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    // An unchanged string is returned as it is, without building a new one.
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

// QString::left returns the whole string for a negative length, hence the floor at 0.
QString Sinistra(const QString &s, int n) { return s.left(std::max(0, n)); }

QString Destra(const QString &s, int n)
{
    n = std::clamp(n, 0, int(s.size()));
    return s.right(n);
}

QString Estrai(const QString &s, int from, int count)
{
    // Positions count from 1. A smaller start moves to 1 without shortening the count: from 0,
    // count 2 on "ABC" gives "AB".
    if (from < 1)
        from = 1;
    return s.mid(from - 1, std::max(0, count));
}

bool SoloCifre(const QString &s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString Colonna(const QString &value, int width)
{
    return Sinistra(Trim(value) + QString(width, u' '), width);
}

namespace dettaglio {
qsizetype PrefissoComune(QStringView a, QStringView b)
{
    // Lines of a list often share long beginnings: equal stretches are skipped
    // many characters at a time.
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *p = a.utf16(), *q = b.utf16();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen characters at a time, then the first of eight that differs.
    const auto uguali = [&](qsizetype da) {
        return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + da)),
                               _mm_loadu_si128(reinterpret_cast<const __m128i *>(q + da)));
    };
    for (; i + 16 <= n; i += 16)
        if (_mm_movemask_epi8(_mm_and_si128(uguali(i), uguali(i + 8))) != 0xFFFF)
            break;
    for (; i + 8 <= n; i += 8) {
        // Each character yields two mask bits: a first difference at character 3 sets bits 6 and
        // 7, and 6 / 2 = 3.
        const unsigned diversi = ~unsigned(_mm_movemask_epi8(uguali(i))) & 0xFFFFu;
        if (diversi)
            return i + std::countr_zero(diversi) / 2;
    }
#endif
    for (std::uint64_t x, y; i + 4 <= n; i += 4) {
        std::memcpy(&x, p + i, sizeof x);
        std::memcpy(&y, q + i, sizeof y);
        if (x != y)
            break;
    }
    // Finds the exact place inside the block that stopped the loop above, or handles the last
    // characters, fewer than four.
    while (i < n && p[i] == q[i])
        ++i;
    return i;
}
} // namespace dettaglio

int ConfrontaRighe(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *p = a.utf16(), *q = b.utf16();
    qsizetype i = dettaglio::PrefissoComune(a, b);
    for (; i < n; ++i) {
        char16_t x = p[i], y = q[i];
        if (x == y)
            continue;
        // Folding to capitals decides where the signs between Z and a fall: "_" (95) comes after
        // "A" and "a" alike (65).
        if (x >= u'a' && x <= u'z') x -= 32;
        if (y >= u'a' && y <= u'z') y -= 32;
        if (x != y)
            return x < y ? -1 : 1;
    }
    // Equal up to here apart from case: the shorter comes first, and 0 can also mean lines that
    // differ in case.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int ConfrontaRighe(const QString &a, const QString &b) { return ConfrontaRighe(QStringView(a), QStringView(b)); }
