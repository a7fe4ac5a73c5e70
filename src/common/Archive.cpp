#include "common/Archive.h"

#include <QFile>

namespace {

// Opens the archive for reading, creating it empty when it does not exist.
void openForRead(QFile &f)
{
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            throw EInOutError("cannot open " + f.fileName().toStdString());
    } else if (!f.open(QIODevice::ReadWrite)) {
        throw EInOutError("cannot create " + f.fileName().toStdString());
    }
}

void openForWrite(QFile &f)
{
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw EInOutError("cannot open for writing " + f.fileName().toStdString());
}

} // namespace

ArchiveFile::ArchiveFile(const QString &path, int recordSize)
    : m_path(path), m_size(recordSize)
{
}

int ArchiveFile::Count() const
{
    QFile f(m_path);
    openForRead(f);
    return int(f.size() / m_size);
}

QByteArray ArchiveFile::Read(int n) const
{
    QFile f(m_path);
    openForRead(f);
    if (n < 1 || n > f.size() / m_size)
        throw EInOutError("record out of range");
    if (!f.seek(qint64(n - 1) * m_size))
        throw EInOutError("seek failed");
    QByteArray b = f.read(m_size);
    if (b.size() != m_size)
        throw EInOutError("read failed");
    return b;
}

std::vector<QByteArray> ArchiveFile::ReadAll() const
{
    QFile f(m_path);
    openForRead(f);
    const qint64 count = f.size() / m_size;
    std::vector<QByteArray> all;
    all.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        QByteArray b = f.read(m_size);
        if (b.size() != m_size)
            throw EInOutError("read failed");
        all.push_back(std::move(b));
    }
    return all;
}

void ArchiveFile::Overwrite(int n, const QByteArray &record) const
{
    if (record.size() != m_size)
        throw EInOutError("wrong record size");
    QFile f(m_path);
    openForWrite(f);
    if (n < 1 || n > f.size() / m_size)
        throw EInOutError("record out of range");
    if (!f.seek(qint64(n - 1) * m_size) || f.write(record) != m_size || !f.flush())
        throw EInOutError("write failed");
}

int ArchiveFile::Append(const QByteArray &record) const
{
    if (record.size() != m_size)
        throw EInOutError("wrong record size");
    QFile f(m_path);
    openForWrite(f);
    const qint64 before = f.size();
    const qint64 count = before / m_size;
    if (!f.seek(count * m_size) || f.write(record) != m_size || !f.flush()) {
        f.close();
        QFile::resize(m_path, before);
        throw EInOutError("write failed");
    }
    return int(count + 1);
}

QString ErroreArchivio()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

void ScorriArchivio(const QString &path, int recordSize,
                    const std::function<void(const char *, int)> &ciascuno)
{
    // Counting creates a missing archive; records appended meanwhile are left for the next reading.
    const int count = ArchiveFile(path, recordSize).Count();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError("cannot open " + path.toStdString());
    constexpr int kBlocco = 512;
    QByteArray buffer(qsizetype(recordSize) * kBlocco, '\0');
    for (int letti = 0; letti < count;) {
        const int n = std::min(kBlocco, count - letti);
        const qint64 bytes = qint64(n) * recordSize;
        if (f.read(buffer.data(), bytes) != bytes)
            throw EInOutError("read failed");
        for (int k = 0; k < n; ++k)
            ciascuno(buffer.constData() + qsizetype(k) * recordSize, letti + k + 1);
        letti += n;
    }
}
