/*
 * Scrambles text into hexadecimal and back by XOR with the high byte of a running 16-bit key,
 * which both directions advance from the scrambled byte so that their keys stay in step.
 */
#include "shell/Crypt.h"

#include <cstdint>

namespace {
constexpr uint16_t kStartKey = 8039;
constexpr uint16_t kMultiplier = 40277;
constexpr uint16_t kAdditive = 39058;

uint16_t nextKey(uint8_t c, uint16_t key)
{
    // Unsigned 32-bit arithmetic keeps the product defined before the cast cuts it to 16 bits: 94
    // and 8039 give 62971.
    return uint16_t((uint32_t(c) + key) * kMultiplier + kAdditive);
}

int hexValue(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}
} // namespace

QString CryptEncode(const QString &text)
{
    static const char digits[] = "0123456789ABCDEF";
    uint16_t key = kStartKey;
    QString out;
    out.reserve(text.size() * 2);
    for (QChar ch : text) {
        const uint8_t b = uint8_t(ch.unicode() & 0xFF);
        // For "A" first in the text, 0x41 with the key's high byte 0x1F gives 0x5E, written "5E".
        const uint8_t c = uint8_t(b ^ (key >> 8));
        out += QLatin1Char(digits[c >> 4]);
        out += QLatin1Char(digits[c & 15]);
        key = nextKey(c, key);
    }
    return out;
}

QString CryptDecode(const QString &hex)
{
    const qsizetype n = hex.size() / 2;
    uint16_t key = kStartKey;
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const int hi = hexValue(hex[2 * i]), lo = hexValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            throw std::invalid_argument("not a hexadecimal digit pair");
        const uint8_t c = uint8_t(hi * 16 + lo);
        out += QChar(char16_t(uint8_t(c ^ (key >> 8))));
        key = nextKey(c, key);
    }
    return out;
}
