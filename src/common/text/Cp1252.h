#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>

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
// Decodes the bytes without leading and trailing ones of code 32 or less into
// out, which has room for size characters; returns how many it wrote.
qsizetype DecodificaCp1252Rifilato(char16_t *out, const char *data, qsizetype size);
// The same for at most 16 bytes in one step: DecodificaCp1252Rifilato16
// (Cp1252Sedici.h).
// A text kept in its Windows-1252 bytes, one byte for each character: half
// the bytes of the decoded text, for the lines of long lists.
struct TestoCp1252 {
    const char *dati = nullptr;
    qsizetype n = 0;
    qsizetype size() const { return n; }
};
inline QString FromCp1252(TestoCp1252 testo) { return FromCp1252(testo.dati, testo.n); }
// Decodes the text into out, which has room for its size.
void DecodificaCp1252(char16_t *out, TestoCp1252 testo);
// The text without leading and trailing bytes of code 32 or less: what
// TrimView leaves of the decoded text.
TestoCp1252 Rifilato(TestoCp1252 testo);
// The rank of a byte's character among the characters of every byte, a-z
// counted as A-Z: bytes compare by rank as their characters do, and byte 0,
// the least, has rank 0.
unsigned char RangoCp1252(unsigned char b);
// The ranks of the first n (at most 16) bytes, the first in the top byte of
// k[0], as one big number of 16 bytes; the ranks of missing bytes are 0.
void RanghiCp1252(std::uint64_t k[2], const char *b, qsizetype n);
// The character of a byte.
char16_t CarattereCp1252(unsigned char b);
// Writes the bytes that decode to the text into out, which has room for its
// size; false when a character has none (what was written is then of no use).
bool CodificaCp1252(char *out, QStringView testo);
// Whether every byte is printable ASCII (0x20-0x7E).
bool SoloAscii(TestoCp1252 testo);
// The characters outside printable Latin-1, in order, into out, as
// simd::FuoriLatino finds them in the decoded text.
void FuoriLatino(TestoCp1252 testo, QString &out);

// The byte of a character, or -1 when Windows-1252 lacks it (as it lacks the
// five control characters of the bytes without a character).
int Cp1252Byte(char16_t c);
// The byte that decodes to c, the five without a character included; -1 for
// a character no byte decodes to.
int ByteDecodificato(char16_t c);
