#include "common/text/Cp1252.h"
#include "common/text/Simd.h"

#include <QByteArrayView>
#include <QStringList>

#include <array>
#include <cstdint>

namespace {
// 0x80..0x9F; 0 marks the five bytes without a character.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr std::array<char16_t, 256> decodifica()
{
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80]) ? kHigh[b - 0x80] : char16_t(b);
    return t;
}
constexpr std::array<char16_t, 256> kDecodifica = decodifica();

inline void decodifica(char16_t *out, const char *data, qsizetype size)
{
    const auto *b = reinterpret_cast<const unsigned char *>(data);
    qsizetype i = 0;
    // Eight bytes at a time where none lies in 0x80-0x9F.
    for (; i + 8 <= size; i += 8)
        if (!simd::AllargaOtto(out + i, b + i))
            for (qsizetype j = i; j < i + 8; ++j)
                out[j] = kDecodifica[b[j]];
    for (; i < size; ++i)
        out[i] = kDecodifica[b[i]];
}

constexpr std::array<unsigned char, 256> ranghi()
{
    // A character's rank: how many other characters, a-z counted as A-Z, lie below it.
    const auto piega = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
    std::array<unsigned char, 256> r{};
    for (int b = 0; b < 256; ++b) {
        const char16_t c = piega(kDecodifica[b]);
        int sotto = 0;
        for (int altro = 0; altro < 256; ++altro) {
            const char16_t d = piega(kDecodifica[altro]);
            // Each lower character once: a-z stand with A-Z.
            if (d < c && !(altro >= 'a' && altro <= 'z'))
                ++sotto;
        }
        r[b] = static_cast<unsigned char>(sotto);
    }
    return r;
}
constexpr std::array<unsigned char, 256> kRanghi = ranghi();
} // namespace

unsigned char RangoCp1252(unsigned char b) { return kRanghi[b]; }

void RanghiCp1252(std::uint64_t k[2], const char *b, qsizetype n)
{
    unsigned char r[16] = {};
    for (qsizetype i = 0; i < n; ++i)
        r[i] = kRanghi[static_cast<unsigned char>(b[i])];
    for (int w = 0; w < 2; ++w) {
        std::uint64_t x = 0;
        for (int i = 0; i < 8; ++i)
            x = x << 8 | r[8 * w + i];
        k[w] = x;
    }
}

char16_t CarattereCp1252(unsigned char b) { return kDecodifica[b]; }

void DecodificaCp1252(char16_t *out, TestoCp1252 testo) { decodifica(out, testo.dati, testo.n); }

namespace {
// Writes the bytes of the characters from i on into out, up to the first
// character without one: its index, or n when every one has a byte.
qsizetype codifica(char *out, const char16_t *p, qsizetype i, qsizetype n)
{
    // Eight characters at a time while they are ASCII, as most are.
    for (; i + 8 <= n; i += 8)
        if (!simd::StringiOtto(out + i, p + i))
            break;
    for (; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x80) {
            out[i] = char(c);
            continue;
        }
        const int b = ByteDecodificato(c);
        if (b < 0)
            return i;
        out[i] = char(b);
    }
    return n;
}
} // namespace

bool CodificaCp1252(char *out, QStringView testo)
{
    return codifica(out, testo.utf16(), 0, testo.size()) == testo.size();
}

bool SoloAscii(TestoCp1252 testo) { return simd::SoloAsciiByte(testo.dati, testo.n); }

void FuoriLatino(TestoCp1252 testo, QString &out)
{
    // Emptied only when it holds characters, as simd::FuoriLatino does.
    out.truncate(0);
    if (!simd::FuoriLatinoByte(testo.dati, testo.n))
        return;
    const auto *b = reinterpret_cast<const unsigned char *>(testo.dati);
    for (qsizetype i = 0; i < testo.n; ++i)
        // Bytes below 0x20 and 0x7F-0x9F: every other byte decodes to printable Latin-1.
        if (b[i] < 0x20 || (b[i] >= 0x7F && b[i] < 0xA0))
            out += QChar(kDecodifica[b[i]]);
}

int Cp1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c && c != 0)
            return 0x80 + i;
    return -1;
}

int ByteDecodificato(char16_t c)
{
    // The five bytes without a character come back as they were read.
    if (c >= 0x80 && c < 0xA0 && !kHigh[c - 0x80])
        return c;
    return Cp1252Byte(c);
}

QByteArray ToCp1252(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    const auto *s = reinterpret_cast<const char16_t *>(text.utf16());
    // A character without a byte is written '?'.
    for (qsizetype i = 0; (i = codifica(out.data(), s, i, text.size())) < text.size(); ++i)
        out[i] = '?';
    return out;
}

QString FromCp1252(const char *data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    decodifica(reinterpret_cast<char16_t *>(out.data()), data, size);
    return out;
}

void AppendCp1252(QString &out, const char *data, qsizetype size)
{
    const qsizetype at = out.size();
    out.resize(at + size);
    decodifica(reinterpret_cast<char16_t *>(out.data()) + at, data, size);
}

namespace {
// The bytes without leading and trailing ones of code 32 or less: every byte
// over 32 decodes to a character over 32, and the others to themselves.
QByteArrayView rifilati(const char *data, qsizetype size)
{
    const auto *b = reinterpret_cast<const unsigned char *>(data);
    qsizetype a = 0, z = size;
    while (a < z && b[a] <= 32)
        ++a;
    while (z > a && b[z - 1] <= 32)
        --z;
    return {data + a, z - a};
}
} // namespace

TestoCp1252 Rifilato(TestoCp1252 testo)
{
    const QByteArrayView r = rifilati(testo.dati, testo.n);
    return {r.data(), r.size()};
}

qsizetype DecodificaCp1252Rifilato(char16_t *out, const char *data, qsizetype size)
{
    const QByteArrayView r = rifilati(data, size);
    decodifica(out, r.data(), r.size());
    return r.size();
}

bool FitsCp1252(const QString &text)
{
    for (QChar ch : text)
        if (ch.unicode() >= 0x80 && Cp1252Byte(ch.unicode()) < 0)
            return false;
    return true;
}

QString CaratteriNonCp1252(const QString &text)
{
    QStringList trovati;
    const auto *s = reinterpret_cast<const char16_t *>(text.utf16());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (s[i] < 0x80 || ByteDecodificato(s[i]) >= 0)
            continue;
        // A character beyond the first 65536 takes two units.
        const bool coppia = QChar::isHighSurrogate(s[i]) && i + 1 < text.size() && QChar::isLowSurrogate(s[i + 1]);
        const char32_t codice = coppia ? QChar::surrogateToUcs4(s[i], s[i + 1]) : s[i];
        const QString c = QChar::isPrint(codice) ? text.mid(i, coppia ? 2 : 1)
                                                 : QStringLiteral("U+%1").arg(uint(codice), 4, 16, QLatin1Char('0')).toUpper();
        if (!trovati.contains(c))
            trovati << c;
        i += coppia;
    }
    return trovati.join(u' ');
}
