#include "common/text/Simd.h"

#include <cstring>

namespace {

// 1 for a character outside printable Latin-1 (0x20-0x7E, 0xA0-0xFF), else 0;
// without branches, as it runs over every line of a long list.
std::uint16_t fuoriLatino(char16_t c)
{
    const std::uint16_t u = c;
    return std::uint16_t(std::uint16_t(u - 0x20) >= 0x5F) & std::uint16_t(std::uint16_t(u - 0xA0) >= 0x60);
}

// Whether any of eight characters lies outside printable Latin-1.
bool fuoriTraOtto(const char16_t *p)
{
    std::uint16_t fuori = 0;
    for (int j = 0; j < 8; ++j)
        fuori |= fuoriLatino(p[j]);
    return fuori != 0;
}

#if defined(__SSE2__)
// Zero in the lanes of the characters that lie in printable ASCII (0x20-0x7E):
// there c - 0x20 <= 0x5E.
__m128i oltreAscii(__m128i c)
{
    return _mm_subs_epu16(_mm_sub_epi16(c, _mm_set1_epi16(0x20)), _mm_set1_epi16(0x5E));
}

// All ones in the lanes of the eight characters that lie in printable Latin-1.
__m128i dentroLatino(const char16_t *p)
{
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i zero = _mm_setzero_si128();
    // Zero in printable ASCII, and where c - 0xA0 <= 0x5F.
    const __m128i ascii = oltreAscii(c);
    const __m128i alto = _mm_subs_epu16(_mm_sub_epi16(c, _mm_set1_epi16(short(0xA0))), _mm_set1_epi16(0x5F));
    return _mm_or_si128(_mm_cmpeq_epi16(ascii, zero), _mm_cmpeq_epi16(alto, zero));
}

// Whether any of 32 characters lies outside printable Latin-1: one test for
// the four groups of eight.
bool fuoriTraTrentadue(const char16_t *p)
{
    const __m128i dentro = _mm_and_si128(_mm_and_si128(dentroLatino(p), dentroLatino(p + 8)),
                                         _mm_and_si128(dentroLatino(p + 16), dentroLatino(p + 24)));
    return _mm_movemask_epi8(dentro) != 0xFFFF;
}
#endif

} // namespace

namespace simd {

// Each group of 64 is gathered and tested once.
bool SoloAscii(const char16_t *p, qsizetype n)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const auto oltre = [p](qsizetype j) {
        return oltreAscii(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + j)));
    };
    for (; i + 64 <= n; i += 64) {
        const __m128i a = _mm_or_si128(_mm_or_si128(oltre(i), oltre(i + 8)), _mm_or_si128(oltre(i + 16), oltre(i + 24)));
        const __m128i b =
            _mm_or_si128(_mm_or_si128(oltre(i + 32), oltre(i + 40)), _mm_or_si128(oltre(i + 48), oltre(i + 56)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_or_si128(a, b), zero)) != 0xFFFF)
            return false;
    }
    __m128i resto = zero;
    for (; i + 8 <= n; i += 8)
        resto = _mm_or_si128(resto, oltre(i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(resto, zero)) != 0xFFFF)
        return false;
#endif
    for (; i < n; ++i)
        if (std::uint16_t(p[i] - 0x20) > 0x5E)
            return false;
    return true;
}

#if defined(__SSE2__)
namespace {
// A byte plus 0x60, signed: printable ASCII lies from -128 to -34, 0x7F-0x9F
// from -33 to -1, 0xA0-0xFF from 0 to 0x5F and 0x00-0x1F above.
__m128i spostati(const char *p)
{
    return _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), _mm_set1_epi8(0x60));
}
// All ones in the lanes of the sixteen bytes outside printable ASCII.
__m128i oltreAsciiByte(const char *p) { return _mm_cmpgt_epi8(spostati(p), _mm_set1_epi8(-34)); }
// All ones in the lanes of the sixteen bytes outside printable Latin-1.
__m128i fuoriLatinoByte(const char *p)
{
    const __m128i t = spostati(p);
    return _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi8(t, _mm_set1_epi8(-34)), _mm_cmpgt_epi8(_mm_setzero_si128(), t)),
                        _mm_cmpgt_epi8(t, _mm_set1_epi8(0x5F)));
}
} // namespace
#endif

bool SoloAsciiByte(const char *p, qsizetype n)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; i + 64 <= n; i += 64) {
        const __m128i a = _mm_or_si128(oltreAsciiByte(p + i), oltreAsciiByte(p + i + 16));
        const __m128i b = _mm_or_si128(oltreAsciiByte(p + i + 32), oltreAsciiByte(p + i + 48));
        if (_mm_movemask_epi8(_mm_or_si128(a, b)))
            return false;
    }
    for (; i + 16 <= n; i += 16)
        if (_mm_movemask_epi8(oltreAsciiByte(p + i)))
            return false;
#endif
    for (; i < n; ++i)
        if (std::uint8_t(std::uint8_t(p[i]) - 0x20) > 0x5E)
            return false;
    return true;
}

bool FuoriLatinoByte(const char *p, qsizetype n)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16)
        if (_mm_movemask_epi8(fuoriLatinoByte(p + i)))
            return true;
#endif
    for (; i < n; ++i) {
        const auto b = std::uint8_t(p[i]);
        if (b < 0x20 || (b >= 0x7F && b < 0xA0))
            return true;
    }
    return false;
}

void FuoriLatino(QStringView testo, QString &out)
{
    // Emptied only when it holds characters: a string never filled would
    // otherwise be given storage of its own at every line.
    out.truncate(0);
    const char16_t *p = testo.utf16();
    const qsizetype n = testo.size();
    if (SoloAscii(p, n))
        return;
    // The characters of p[da, a) outside printable Latin-1, one by one.
    const auto raccogli = [&](qsizetype da, qsizetype a) {
        for (qsizetype j = da; j < a; ++j)
            if (fuoriLatino(p[j]))
                out += QChar(p[j]);
    };
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; i + 32 <= n; i += 32)
        if (fuoriTraTrentadue(p + i))
            raccogli(i, i + 32);
#endif
    for (; i + 8 <= n; i += 8)
        if (fuoriTraOtto(p + i))
            raccogli(i, i + 8);
    raccogli(i, n);
}

} // namespace simd


namespace dettaglio {
qsizetype PrefissoComune(QStringView a, QStringView b)
{
    // Lines of a list often share long beginnings: equal stretches are skipped
    // many bytes at a time. The first byte that differs lies in the first
    // character that differs.
    const qsizetype n = std::min(a.size(), b.size());
    return PrefissoComune(reinterpret_cast<const char *>(a.utf16()), reinterpret_cast<const char *>(b.utf16()),
                          n * qsizetype(sizeof(char16_t)))
           / qsizetype(sizeof(char16_t));
}

qsizetype PrefissoComune(const char *p, const char *q, qsizetype n)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q + i));
        const unsigned diversi = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) & 0xFFFFu;
        if (diversi)
            return i + std::countr_zero(diversi);
    }
#endif
    for (std::uint64_t x, y; i + 8 <= n; i += 8) {
        std::memcpy(&x, p + i, sizeof x);
        std::memcpy(&y, q + i, sizeof y);
        if (x != y)
            break;
    }
    while (i < n && p[i] == q[i])
        ++i;
    return i;
}
} // namespace dettaglio
