/*
 * Converts between UTF-16 text and single bytes through one table, kHigh, read by index to decode
 * and searched to encode. Codes outside 0x80 to 0x9F map to themselves.
 */
#include "common/Cp1252.h"

namespace {
// 0x80..0x9F; 0 marks the five bytes without a character.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Returns the byte, or -1 when there is none: U+20AC is entry 0 and gives 0x80, U+017D is entry 14
// and gives 0x8E.
int toByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c && c != 0)
            return 0x80 + i;
    return -1;
}
} // namespace

QByteArray ToCp1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    // The loop goes by UTF-16 unit, so a character stored as a surrogate pair becomes two '?'.
    for (QChar ch : text) {
        const int b = toByte(ch.unicode());
        out.append(char(b < 0 ? '?' : b));
    }
    return out;
}

QString FromCp1252(const char *data, qsizetype size)
{
    QString out;
    out.reserve(size);
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = static_cast<unsigned char>(data[i]);
        if (b >= 0x80 && b < 0xA0)
            out.append(QChar(kHigh[b - 0x80] ? kHigh[b - 0x80] : char16_t(b)));
        else
            out.append(QChar(char16_t(b)));
    }
    return out;
}

bool FitsCp1252(const QString &text)
{
    for (QChar ch : text)
        if (toByte(ch.unicode()) < 0)
            return false;
    return true;
}
