#pragma once
#include "common/text/Simd.h"

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of every stored text. Characters it cannot hold
// become '?'.
QByteArray ToCp1252(const QString &text);
QString FromCp1252(const char *data, qsizetype size);
inline QString FromCp1252(const QByteArray &bytes) { return FromCp1252(bytes.constData(), bytes.size()); }
// True when every character of the text has a Windows-1252 byte.
bool FitsCp1252(const QString &text);
// The characters that a stored text would lose (ToCp1252 gives '?' for them),
// each once, in the order met, blank-separated; one that shows nothing is
// given by its code ("U+200B"). Empty when the whole text can be stored.
QString CaratteriNonCp1252(const QString &text);

// Appends the Windows-1252 bytes decoded to out, in place.
void AppendCp1252(QString &out, const char *data, qsizetype size);
// The same, without leading and trailing characters of code 32 or less.
void AppendCp1252Trimmed(QString &out, const char *data, qsizetype size);
// Decodes the bytes without leading and trailing ones of code 32 or less into
// out, which has room for size characters; returns how many it wrote.
qsizetype DecodificaCp1252Rifilato(char16_t *out, const char *data, qsizetype size);
// The same for at most 16 bytes, where 16 bytes can be read from data and out
// has room for 16 characters: most stored fields are decoded in one step.
inline qsizetype DecodificaCp1252Rifilato16(char16_t *out, const char *data, qsizetype size)
{
    const qsizetype n = simd::DecodificaSedici(out, data, size);
    if (n >= 0)
        return n;
    return DecodificaCp1252Rifilato(out, data, size);
}
// The byte of a character, or -1 when Windows-1252 lacks it (as it lacks the
// five control characters of the bytes without a character).
int Cp1252Byte(char16_t c);
// The byte that decodes to c, the five without a character included; -1 for
// a character no byte decodes to.
int ByteDecodificato(char16_t c);
