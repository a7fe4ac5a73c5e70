#pragma once
// A stored text field of capacity N: one length byte, then N bytes of
// Windows-1252 text. Bytes after the text are undefined and ignored.
#include "common/text/Cp1252.h"

#include <QString>
#include <cstdint>
#include <cstring>

// Run-time view of a field of any capacity.
struct ShortStringRef {
    uint8_t *bytes;
    int capacity;

    QString get() const
    {
        const int n = bytes[0] < capacity ? bytes[0] : capacity;
        return FromCp1252(reinterpret_cast<const char *>(bytes + 1), n);
    }
    // Stores the text cut to the capacity.
    void set(const QString &text) const
    {
        const QByteArray b = ToCp1252(text.left(capacity));
        bytes[0] = static_cast<uint8_t>(b.size());
        std::memcpy(bytes + 1, b.constData(), b.size());
        std::memset(bytes + 1 + b.size(), 0, capacity - b.size());
    }
};

template <int N>
struct ShortString {
    static_assert(N > 0 && N < 256);
    uint8_t len = 0;
    char data[N] = {};

    static constexpr int capacity = N;
    ShortStringRef ref() { return {reinterpret_cast<uint8_t *>(this), N}; }
    QString get() const { return const_cast<ShortString *>(this)->ref().get(); }
    void set(const QString &text) { ref().set(text); }
    ShortString &operator=(const QString &text)
    {
        set(text);
        return *this;
    }
    operator QString() const { return get(); }
};
