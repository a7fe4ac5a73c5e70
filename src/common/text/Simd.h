#pragma once
// The routines that go over many characters at once with the processor's
// vector instructions (SSE2), each beside the plain form that does the same
// where those instructions are missing. No other unit uses them. The short
// ones are inline: they run for every field of every line of a long list.
// Private to the list engine.
#include <QString>
#include <QStringView>

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace simd {

#if defined(__SSE2__)
// One bit for each of the bytes that lie in 0x80-0x9F, the bytes whose
// character comes from the table; as signed bytes, the ones below 0xA0.
inline unsigned ByteDaTabella(__m128i v)
{
    return unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(char(0xA0)))));
}
#endif

// Eight Windows-1252 bytes into out when none lies in 0x80-0x9F, as each of
// the others is the character of its own code; false, and nothing written,
// when one does.
inline bool AllargaOtto(char16_t *out, const unsigned char *b)
{
#if defined(__SSE2__)
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(b));
    if (ByteDaTabella(v) != 0)
        return false;
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(v, _mm_setzero_si128()));
    return true;
#else
    if (std::any_of(b, b + 8, [](unsigned char c) { return c >= 0x80 && c < 0xA0; }))
        return false;
    std::copy(b, b + 8, out);
    return true;
#endif
}

// Eight characters into their bytes when all are ASCII; false, and nothing
// written, when one is not.
inline bool StringiOtto(char *out, const char16_t *p)
{
#if defined(__SSE2__)
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i alti = _mm_and_si128(c, _mm_set1_epi16(short(0xFF80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(alti, _mm_setzero_si128())) != 0xFFFF)
        return false;
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(c, c));
    return true;
#else
    if (std::any_of(p, p + 8, [](char16_t c) { return c >= 0x80; }))
        return false;
    std::copy(p, p + 8, out);
    return true;
#endif
}

// Decodes at most 16 Windows-1252 bytes without leading and trailing ones of
// code 32 or less in one step, where 16 bytes can be read from data and out
// has room for 16 characters: returns how many characters it wrote, or -1
// when the bytes need the byte-by-byte decoding (a leading blank, a byte in
// 0x80-0x9F before the trailing ones; always without vector instructions).
inline qsizetype DecodificaSedici(char16_t *out, const char *data, qsizetype size)
{
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data));
    const unsigned entro = (1u << size) - 1;
    // Bytes over 32, compared as signed once their top bit is flipped.
    const unsigned pieni = unsigned(_mm_movemask_epi8(_mm_cmpgt_epi8(_mm_xor_si128(v, _mm_set1_epi8(char(0x80))),
                                                                     _mm_set1_epi8(char(32 ^ 0x80))))) &
                           entro;
    if (pieni == 0)
        return 0;
    // Without a leading blank, and with no byte in 0x80-0x9F before the
    // trailing ones, each byte is the character of its own code.
    if (pieni & 1u) {
        const int fine = 32 - std::countl_zero(pieni);
        if ((ByteDaTabella(v) & ((1u << fine) - 1)) == 0) {
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(v, zero));
            return fine;
        }
    }
#else
    Q_UNUSED(out);
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
    return -1;
}

// Blanks from da up to a: eight at a time, so up to seven more lie past a,
// where out has room for them.
inline void Bianchi(char16_t *da, char16_t *a)
{
#if defined(__SSE2__)
    const __m128i bianchi = _mm_set1_epi16(0x20);
    for (char16_t *p = da; p < a; p += 8)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(p), bianchi);
#else
    std::fill(da, a, u' ');
#endif
}

// The order key of eight characters: a-z as A-Z, 16 bits each, the first
// character in the top bits of k[0].
inline void ChiaveOtto(std::uint64_t k[2], const char16_t *testo)
{
#if defined(__SSE2__)
    // a-z less 32, and each group of four reversed, so that its first
    // character lands in the top bits.
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(testo));
    const __m128i minuscola = _mm_cmpeq_epi16(
        _mm_subs_epu16(_mm_sub_epi16(c, _mm_set1_epi16('a')), _mm_set1_epi16('z' - 'a')), _mm_setzero_si128());
    const __m128i x = _mm_sub_epi16(c, _mm_and_si128(minuscola, _mm_set1_epi16(32)));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(k),
                     _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(0, 1, 2, 3)), _MM_SHUFFLE(0, 1, 2, 3)));
#else
    k[0] = k[1] = 0;
    for (int i = 0; i < 8; ++i) {
        char16_t c = testo[i];
        if (c >= u'a' && c <= u'z')
            c -= 32;
        k[i / 4] |= std::uint64_t(c) << (16 * (3 - i % 4));
    }
#endif
}

// Whether every character lies in printable ASCII (0x20-0x7E), as in most
// lines.
bool SoloAscii(const char16_t *p, qsizetype n);
// The same for Windows-1252 bytes.
bool SoloAsciiByte(const char *p, qsizetype n);
// Whether any of the n bytes decodes outside printable Latin-1: below 0x20
// or from 0x7F to 0x9F.
bool FuoriLatinoByte(const char *p, qsizetype n);

// The characters of a line outside printable Latin-1, in order, into out
// (empty when there are none): fixed-pitch lines of one length with the same
// such characters are equally wide.
void FuoriLatino(QStringView testo, QString &out);

} // namespace simd

namespace dettaglio {
// How many characters the two texts share from the start, exactly.
qsizetype PrefissoComune(QStringView a, QStringView b);
// How many of their first n bytes the two share.
qsizetype PrefissoComune(const char *a, const char *b, qsizetype n);
} // namespace dettaglio
