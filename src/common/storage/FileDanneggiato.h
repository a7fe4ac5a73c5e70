#pragma once
// Files that exist but cannot be read whole: what could be read is kept, and
// the file is copied as it was before anything is written over it.
#include "common/storage/Record.h"
#include "common/storage/FileIntero.h"

#include <QByteArrayView>
#include <QString>
#include <cstddef>

// Keeps a copy of a damaged file and tells the user with an "Attenzione: "
// warning naming the file, what the form shows instead (mostrato, a sentence)
// and where the copy is. False when no copy could be kept: the caller then
// must not write over the file, and the warning says so.
bool AvvisaFileDanneggiato(const QString &path, const QString &mostrato);

// A record from the bytes of a file cut inside it: the fields whose bytes are
// all there as stored, a field cut inside its text as far as its text was
// read, every later field empty.
void RecordTroncato(void *record, std::size_t size, const FieldList &campi, QByteArrayView bytes);
template <class TRec> TRec RecordTroncato(QByteArrayView bytes)
{
    static_assert(alignof(TRec) == 1 && std::is_trivially_copyable_v<TRec>);
    TRec r;
    RecordTroncato(&r, sizeof(TRec), TRec::Fields(), bytes);
    return r;
}
