#pragma once
// Stored fields read for long work: taken or searched in their stored bytes,
// without temporary strings.
#include "common/text/Cp1252.h"
#include "common/storage/Record.h"

#include <QByteArray>
#include <QString>

// A stored field's bytes, as stored (not trimmed; Rifilato trims them as Trim
// trims the text).
TestoCp1252 CampoCp1252(const FieldInfo &campo, const void *record);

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
