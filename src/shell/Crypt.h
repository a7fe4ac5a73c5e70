#pragma once
#include <QString>
#include <stdexcept>

// The login password's scrambler: two upper-case hexadecimal digits per
// character, with a 16-bit key fed back with each scrambled byte.
QString CryptEncode(const QString &text);
// Throws std::invalid_argument when a digit pair is not hexadecimal.
QString CryptDecode(const QString &hex);
