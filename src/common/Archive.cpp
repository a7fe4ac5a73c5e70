#include "common/Archive.h"

#include "platform/FileIo.h"
#include "platform/Parallelo.h"

#include <QFile>
#include <algorithm>
#include <string>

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
    RandomAccessFile f(m_path);
    if (!f.Open())
        throw EInOutError("cannot open for writing " + m_path.toStdString());
    const qint64 size = f.Size();
    if (size < 0)
        throw EInOutError("cannot read the size of " + m_path.toStdString());
    if (n < 1 || n > size / m_size)
        throw EInOutError("record out of range");
    const qint64 at = qint64(n - 1) * m_size;
    // The old bytes go back over whatever part of the new record reached the file.
    QByteArray old(m_size, '\0');
    if (f.ReadAt(at, old.data(), m_size) != m_size)
        throw EInOutError("read failed");
    const qint64 written = f.WriteAt(at, record.constData(), m_size);
    if (written != m_size) {
        if (written > 0 && f.WriteAt(at, old.constData(), written) != written)
            throw EInOutError("write failed, record " + std::to_string(n) + " not restored");
        throw EInOutError("write failed");
    }
}

int ArchiveFile::Append(const QByteArray &record) const
{
    if (record.size() != m_size)
        throw EInOutError("wrong record size");
    RandomAccessFile f(m_path);
    if (!f.Open())
        throw EInOutError("cannot open for writing " + m_path.toStdString());
    // Finding the end and writing there are one step for every workstation that
    // appends: the lock lasts until the file is closed, at the end of this call.
    if (!f.Lock())
        throw EInOutError("cannot lock " + m_path.toStdString());
    const qint64 before = f.Size();
    if (before < 0)
        throw EInOutError("cannot read the size of " + m_path.toStdString());
    const qint64 count = before / m_size;
    if (f.WriteAt(count * m_size, record.constData(), m_size) != m_size) {
        f.Resize(before);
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

namespace {

// Reads the records da+1 to a of an open archive, a block at a time.
template <class F> void scorriTratto(QFile &f, int recordSize, int da, int a, F &&ciascuno)
{
    // Blocks of about 256 KB: fewer reads than smaller ones, and a buffer that
    // comes from the heap, whose pages are already there, and stays in the
    // processor's cache while its records are looked at. A much larger one
    // would be new memory, faulted in, at every scan.
    constexpr int kByteBlocco = 256 * 1024;
    const int kBlocco = std::max(1, kByteBlocco / recordSize);
    QByteArray buffer(qsizetype(recordSize) * std::min(kBlocco, std::max(1, a - da)), Qt::Uninitialized);
    if (da > 0 && !f.seek(qint64(da) * recordSize))
        throw EInOutError("seek failed");
    for (int letti = da; letti < a;) {
        const int n = std::min(kBlocco, a - letti);
        const qint64 bytes = qint64(n) * recordSize;
        if (f.read(buffer.data(), bytes) != bytes)
            throw EInOutError("read failed");
        for (int k = 0; k < n; ++k)
            ciascuno(buffer.constData() + qsizetype(k) * recordSize, letti + k + 1);
        letti += n;
    }
}

} // namespace

void ScorriArchivioInParti(const QString &path, int recordSize, int parti,
                           const std::function<void(int, const char *, int)> &ciascuno,
                           const std::function<void(int)> &finito)
{
    // Counting creates a missing archive; records appended meanwhile are left for the next reading.
    const int count = ArchiveFile(path, recordSize).Count();
    parti = std::max(parti, 1);
    InParallelo(parti, [&](int parte) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw EInOutError("cannot open " + path.toStdString());
        const int da = int(qint64(count) * parte / parti);
        const int a = int(qint64(count) * (parte + 1) / parti);
        scorriTratto(f, recordSize, da, a, [&](const char *record, int numero) { ciascuno(parte, record, numero); });
        if (finito)
            finito(parte);
    });
}

void ScorriArchivio(const QString &path, int recordSize, const std::function<void(const char *, int)> &ciascuno)
{
    ScorriArchivioInParti(path, recordSize, 1, [&](int, const char *record, int numero) { ciascuno(record, numero); });
}
