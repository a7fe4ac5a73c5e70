/*
 * Saves what it can of a damaged file: one function copies the file and warns the user, the other
 * rebuilds a record from a cut one.
 */
#include "common/storage/FileDanneggiato.h"

#include "platform/Ui.h"

#include <algorithm>
#include <cstring>

bool AvvisaFileDanneggiato(const QString &path, const QString &mostrato)
{
    // Copied before the message, which has to say whether and where the copy exists.
    const QString copia = ConservaCopia(path);
    const QString testa = QStringLiteral("Attenzione: il file ") + path + QStringLiteral(" è danneggiato: ") + mostrato
                          + QStringLiteral("\n\r\n\r");
    MessageDlg(testa + (copia.isEmpty()
                            ? QStringLiteral("Non è stato possibile conservarne una copia: il file non sarà sovrascritto.")
                            : QStringLiteral("Una copia del file com'era è stata conservata in ") + copia + u'.'),
               TMsgDlgType::mtWarning, mbOK);
    return !copia.isEmpty();
}

void RecordTroncato(void *record, std::size_t size, const FieldList &campi, QByteArrayView bytes)
{
    auto *r = static_cast<uint8_t *>(record);
    // Bytes beyond the record's size are ignored.
    const std::size_t letti = std::min(size, std::size_t(bytes.size()));
    std::memset(r, 0, size);
    std::memcpy(r, bytes.data(), letti);
    for (const FieldInfo &c : campi) {
        if (c.offset >= letti)
            continue; // not a byte of it read: already empty
        // The length byte is there; the text keeps the bytes that follow it.
        const std::size_t testo = letti - c.offset - 1;
        // With 9 bytes read and a field at offset 5, 3 bytes of text remain, so a stored length of
        // 6 becomes 3.
        if (r[c.offset] > testo)
            r[c.offset] = uint8_t(testo);
    }
}
