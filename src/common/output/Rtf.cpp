/*
 * Builds an RTF document from a model and writes it to disk. ComponiRtf walks the model once,
 * sending the text outside the marks through PezzoRtf, which leaves RTF syntax live, and each
 * named value through ValoreRtf, which escapes it. Both turn to unicode() for a character without
 * a Windows-1252 byte.
 */
#include "common/output/Rtf.h"
#include "common/text/Cp1252.h"
#include "platform/system/FileIo.h"

#include <stdexcept>

namespace {

void unicode(QByteArray &out, char16_t c)
{
    out += "\\u";
    // The code is written signed: U+0416 gives 1046, but U+FFFD gives -3.
    out += QByteArray::number(int(static_cast<int16_t>(c)));
    out += '?';
}

// The Windows-1252 byte of a character beyond ASCII, 0 when it has none.
unsigned char byte1252(char16_t c)
{
    const QByteArray b = ToCp1252(QString(QChar(c)));
    // A '?' is read as no byte; a real question mark is ASCII and never gets this far.
    return b.size() == 1 && b[0] != '?' ? static_cast<unsigned char>(b[0]) : 0;
}

} // namespace

QByteArray ValoreRtf(QStringView testo)
{
    QByteArray out;
    out.reserve(testo.size());
    for (const QChar qc : testo) {
        const char16_t c = qc.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c == 0x7F) {
            unicode(out, c);
        } else if (c < 0x80) {
            out += char(c);
        } else if (const unsigned char b = byte1252(c)) {
            out += char(b);
        } else {
            unicode(out, c);
        }
    }
    return out;
}

QByteArray PezzoRtf(QStringView pezzo)
{
    QByteArray out;
    out.reserve(pezzo.size());
    for (const QChar qc : pezzo) {
        const char16_t c = qc.unicode();
        if (c == u'\r' || c == u'\n')
            throw std::logic_error("an RTF piece holds no line end");
        if (c < 0x80) {
            out += char(c);
        } else if (const unsigned char b = byte1252(c)) {
            out += "\\'";
            out += QByteArray::number(b, 16).rightJustified(2, '0');
        } else {
            unicode(out, c);
        }
    }
    return out;
}

QByteArray ComponiRtf(QStringView modello, const std::function<QString(const QString &)> &valore)
{
    QByteArray out;
    out.reserve(modello.size() + 1024);
    qsizetype i = 0;
    while (i < modello.size()) {
        const qsizetype apre = modello.indexOf(u'\u00AB', i);
        if (apre < 0) {
            out += PezzoRtf(modello.mid(i));
            break;
        }
        const qsizetype chiude = modello.indexOf(u'\u00BB', apre + 1);
        if (chiude < 0)
            throw std::logic_error("an RTF model names a value without closing it");
        out += PezzoRtf(modello.mid(i, apre - i));
        // In A«nome»B, apre is 1 and chiude 6, so mid(2, 4) gives nome and the scan resumes at 7.
        // The value goes straight to the output, so a « inside it names nothing.
        out += ValoreRtf(valore(modello.mid(apre + 1, chiude - apre - 1).toString()));
        i = chiude + 1;
    }
    return out;
}

bool ScriviRtf(const QString &percorso, const QByteArray &documento) { return WriteFileAtomic(percorso, documento); }
