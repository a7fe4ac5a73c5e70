/*
 * Preserves damaged files before they can be overwritten, and rebuilds what it can of a record cut
 * short. AvvisaFileDanneggiato makes the copy through ConservaCopia, then words its warning by the
 * outcome.
 */
#include "common/FileDanneggiato.h"

#include "platform/FileIo.h"
#include "platform/Ui.h"

#include <QFile>
#include <algorithm>
#include <cstring>

std::optional<QByteArray> ContenutoFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray b = f.readAll();
    // readAll also returns what it got before an error, so without this check a partial read would
    // pass for the whole content.
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return b;
}

QString ConservaCopia(const QString &path)
{
    const std::optional<QByteArray> dati = ContenutoFile(path);
    if (!dati)
        return {};
    for (int n = 1; n <= 1000; ++n) {
        // Names run .danneggiato, .danneggiato2, .danneggiato3. An existing copy with the same
        // bytes is reused, so repeated warnings do not pile up copies; one with other content is
        // never replaced.
        const QString copia = path + QStringLiteral(".danneggiato") + (n > 1 ? QString::number(n) : QString());
        if (QFile::exists(copia)) {
            if (ContenutoFile(copia) == dati)
                return copia;
            continue;
        }
        return WriteFileAtomic(copia, *dati) ? copia : QString();
    }
    return {};
}

bool AvvisaFileDanneggiato(const QString &path, const QString &mostrato)
{
    const QString copia = ConservaCopia(path);
    const QString testa = QStringLiteral("Attenzione: il file ") + path + QStringLiteral(" è danneggiato: ") + mostrato
                          + QStringLiteral("\n\r\n\r");
    MessageDlg(testa + (copia.isEmpty()
                            ? QStringLiteral("Non è stato possibile conservarne una copia: il file non sarà sovrascritto.")
                            : QStringLiteral("Una copia del file com'era è stata conservata in ") + copia + u'.'),
               TMsgDlgType::mtWarning, mbOK);
    // False means no copy exists, and the caller must then leave the file alone, as the message
    // promises.
    return !copia.isEmpty();
}

void RecordTroncato(void *record, std::size_t size, const FieldList &campi, QByteArrayView bytes)
{
    auto *r = static_cast<uint8_t *>(record);
    const std::size_t letti = std::min(size, std::size_t(bytes.size()));
    std::memset(r, 0, size);
    std::memcpy(r, bytes.data(), letti);
    for (const FieldInfo &c : campi) {
        if (c.offset >= letti)
            continue; // not a byte of it read: already empty
        // The length byte is there; the text keeps the bytes that follow it.
        const std::size_t testo = letti - c.offset - 1;
        // With 15 bytes read and a field at offset 10, 4 text bytes remain: a stored length of 9
        // becomes 4, while 3 stays.
        if (r[c.offset] > testo)
            r[c.offset] = uint8_t(testo);
    }
}
