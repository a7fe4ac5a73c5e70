// The widest line of a list. Lines are fixed-pitch: only the lines with the
// most characters are measured, one for each set of characters outside
// Latin-1 among them.
#include "common/ModelloElenco.h"
#include "common/RigheElencoInterno.h"
#include "platform/Parallelo.h"

#include <QFontMetrics>
#include <QSet>
#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Whether every character lies in printable ASCII (0x20-0x7E), as in most
// lines: each group of 64 is gathered and tested once.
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

// The characters of a line outside printable Latin-1, in order, into out
// (empty when there are none): fixed-pitch lines of one length with the same
// such characters are equally wide.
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

} // namespace

void ModelloElenco::Misura(QStringView testo)
{
    if (testo.size() < m_caratteri)
        return;
    if (testo.size() > m_caratteri) {
        m_caratteri = testo.size();
        m_larghezzaTesto = 0;
    }
    m_larghezzaTesto = std::max(m_larghezzaTesto, QFontMetrics(m_font).horizontalAdvance(testo.toString()));
}

namespace {

// The lines with the most characters among the lines da to a - 1. Lines
// known to be all printable ASCII are not looked into: the first longest
// stands for every one.
template <class L, class F> L LineePiuLunghe(int da, int a, F &&vista, bool soloAscii = false)
{
    L l;
    for (int i = da; i < a; ++i)
        l.caratteri = std::max(l.caratteri, vista(i).size());
    QSet<QString> viste;
    bool latina = false;
    // The characters of the line at hand and of the line before: lines in a
    // row most often have the same ones (every line's "€"), and neither buffer
    // is allocated again for them.
    QString chiave, precedente;
    for (int i = da; i < a; ++i) {
        const QStringView testo = vista(i);
        if (testo.size() != l.caratteri)
            continue;
        if (soloAscii) {
            l.righe.emplace_back(QString(), i);
            break;
        }
        FuoriLatino(testo, chiave);
        if (chiave.isEmpty()) {
            if (latina)
                continue;
            latina = true;
            l.righe.emplace_back(QString(), i);
        } else {
            if (chiave == precedente)
                continue;
            std::swap(chiave, precedente);
            if (viste.contains(precedente))
                continue;
            viste.insert(precedente);
            l.righe.emplace_back(precedente, i);
        }
    }
    return l;
}

} // namespace

void RigheElenco::TrovaPiuLunghe()
{
    // The blocks hold the lines' texts and nothing else: most often one pass
    // over them finds them all printable ASCII.
    const bool ascii = std::all_of(m_testi.begin(), m_testi.end(), [](const BloccoTesto &b) {
        return SoloAscii(b.Vista(0, b.Size()).utf16(), b.Size());
    });
    m_piuLunghe = {
        LineePiuLunghe<PiuLunghe>(0, Count(), [this](int i) { return Vista(m_righe[std::size_t(i)]); }, ascii)};
}

void ModelloElenco::MisuraTutte()
{
    // One line is measured for each set of characters outside Latin-1 among
    // the longest lines (most often none, or one "€"). The lines gathered in
    // parts have found their longest already; others are looked at in
    // stretches at once.
    std::vector<RigheElenco::PiuLunghe> tratti = std::exchange(m_righe.m_piuLunghe, {});
    if (tratti.empty()) {
        const int parti = PartiLavoro(Count(), kRighePerParte);
        tratti.resize(std::size_t(parti));
        InParallelo(parti, [&](int p) {
            tratti[std::size_t(p)] = LineePiuLunghe<RigheElenco::PiuLunghe>(
                int(qint64(Count()) * p / parti), int(qint64(Count()) * (p + 1) / parti),
                [this](int i) { return m_righe.Vista(Riga(i)); });
        });
    }
    m_caratteri = 0;
    for (const auto &t : tratti)
        m_caratteri = std::max(m_caratteri, t.caratteri);
    const QFontMetrics fm(m_font);
    QSet<QString> misurate;
    m_larghezzaTesto = 0;
    for (const auto &t : tratti) {
        if (t.caratteri != m_caratteri)
            continue;
        for (const auto &[fuori, riga] : t.righe) {
            if (misurate.contains(fuori))
                continue;
            misurate.insert(fuori);
            m_larghezzaTesto = std::max(m_larghezzaTesto, fm.horizontalAdvance(Vista(riga).toString()));
        }
    }
}
