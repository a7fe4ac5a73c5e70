#pragma once
// Files that exist but cannot be read whole: what could be read is kept, and
// the file is copied as it was before anything is written over it.
#include <QByteArray>
#include <QString>
#include <optional>

// Keeps a copy of a damaged file and tells the user with an "Attenzione: "
// warning naming the file, what the form shows instead (mostrato, a sentence)
// and where the copy is. The copy is of dati when given (the bytes found
// damaged), else of the file as it is now. False when no copy could be kept:
// the caller then must not write over the file, and the warning says so.
bool AvvisaFileDanneggiato(const QString &path, const QString &mostrato,
                           const std::optional<QByteArray> &dati = std::nullopt);
