#pragma once
// Text routines for long work: stored fields decoded straight into the
// caller's buffer, and the list order over views, without temporary strings.
#include "common/Record.h"
#include "common/ShortString.h"
#include "common/Simd.h"

#include <QString>
#include <QStringView>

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

// Appends a stored field's text, trimmed (Trim), to out.
template <int N> void AggiungiCampo(QString &out, const ShortString<N> &campo)
{
    AppendCp1252Trimmed(out, campo.data, campo.len < N ? campo.len : N);
}
void AggiungiCampo(QString &out, const FieldInfo &campo, const void *record);

// A filter text looked for in stored fields, a-z and A-Z alike (LowerAZ), on
// the stored bytes themselves: each byte decodes to a character of its own, so
// the text occurs in a decoded field exactly where its bytes occur in the
// stored ones. A text with a character no byte decodes to occurs nowhere.
class TestoCercato {
public:
    explicit TestoCercato(const QString &testo);
    // Whether the text occurs in the field, as stored (not trimmed).
    bool In(const FieldInfo &campo, const void *record) const;

private:
    QByteArray m_byte; // the text's bytes, A-Z as a-z
    bool m_possibile = true;
};

// Trim and ConfrontaRighe over views.
QStringView TrimView(QStringView s);
int ConfrontaRighe(QStringView a, QStringView b);
