#pragma once
#include <QByteArray>
#include <QString>

// Writes a whole file through a temporary file in the same folder, renamed over
// the old one only when every byte is on disk: a failure leaves the old file.
bool WriteFileAtomic(const QString &path, const QByteArray &data);
