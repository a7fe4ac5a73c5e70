#pragma once
// The decoding of a short stored field, inline for the list lines that decode
// every field of every line; apart from Cp1252.h, so that the vector routines
// are read only where a line is built.
// Private to the list engine.
#include "common/text/Cp1252.h"
#include "common/text/Simd.h"

// DecodificaCp1252Rifilato for at most 16 bytes, where 16 bytes can be read
// from data and out has room for 16 characters: most stored fields are
// decoded in one step.
inline qsizetype DecodificaCp1252Rifilato16(char16_t *out, const char *data, qsizetype size)
{
    const qsizetype n = simd::DecodificaSedici(out, data, size);
    if (n >= 0)
        return n;
    return DecodificaCp1252Rifilato(out, data, size);
}
