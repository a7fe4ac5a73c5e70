#pragma once
// Files that exist but cannot be read whole: what could be read is kept, and
// the file is copied as it was before anything is written over it.
#include <QString>

// Keeps a copy of a damaged file and tells the user with an "Attenzione: "
// warning naming the file, what the form shows instead (mostrato, a sentence)
// and where the copy is. False when no copy could be kept: the caller then
// must not write over the file, and the warning says so.
bool AvvisaFileDanneggiato(const QString &path, const QString &mostrato);
