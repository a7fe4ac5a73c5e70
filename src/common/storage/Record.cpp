#include "common/storage/Record.h"
#include "common/storage/AppDir.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

QString NomeNumerato(const char *prefisso, int n)
{
    return QString::fromLatin1(prefisso) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString ArrayControlName(const char *pattern, int n)
{
    const QString p = QString::fromLatin1(pattern);
    if (p.contains(u'|'))
        return p.split(u'|').value(n - 1);
    return p.isEmpty() ? QString() : p.arg(n, 2, 10, QLatin1Char('0'));
}

QString FlagSiNo(bool on) { return on ? QStringLiteral("Sì") : QStringLiteral("No"); }

QString PercorsoInAppDir(const QString &fileName) { return AppDir() + fileName; }

const FieldInfo &Campo(const FieldList &campi, const QString &nome)
{
    for (const auto &f : campi)
        if (f.name == nome)
            return f;
    throw std::logic_error(("no field " + nome).toStdString());
}

const FieldInfo &CampoDi(const FieldList &campi, std::size_t offset)
{
    for (const auto &f : campi)
        if (f.offset == offset)
            return f;
    throw std::logic_error("no field at offset " + std::to_string(offset));
}

void RecordTroncato(void *record, std::size_t size, const FieldList &campi, QByteArrayView bytes)
{
    auto *r = static_cast<uint8_t *>(record);
    const std::size_t letti = std::min(size, std::size_t(bytes.size()));
    std::memset(r, 0, size);
    if (letti > 0) // an empty view may have no data at all: memcpy wants a pointer even for 0 bytes
        std::memcpy(r, bytes.data(), letti);
    for (const FieldInfo &c : campi) {
        if (c.offset >= letti)
            continue; // not a byte of it read: already empty
        // The length byte is there; the text keeps the bytes that follow it.
        const std::size_t testo = letti - c.offset - 1;
        if (r[c.offset] > testo)
            r[c.offset] = uint8_t(testo);
    }
}
