#pragma once
#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Writes a whole file through a temporary file in the same folder, renamed over
// the old one only when every byte is on disk: a failure leaves the old file.
bool WriteFileAtomic(const QString &path, const QByteArray &data);

// The same, a piece at a time: Open, Write as often as needed, then Commit.
// Destroyed without a successful Commit, it removes the temporary file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString &path);
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    bool Open();
    bool Write(const char *data, qsizetype size);
    // Flushes to disk and renames over the target; false on any failure so far.
    bool Commit();

private:
    QSaveFile m_file;
    bool m_ok = false;
};
