/*
 * Reads and writes numbered records, opening the file afresh in each call. The readings first play
 * back a rollback file left behind, then read through a plain QFile without a hold of their own.
 * The writes go through tenendo, which opens, holds and restores the archive before it runs the
 * callback with the handle, so what the callback reads is still current when it writes. A log
 * entry that could not be noted is carried out of the callback and reported after the hold has
 * ended.
 */
#include "common/storage/ArchiveFile.h"
#include "common/storage/Archive.h"
#include "common/storage/Ripristino.h"
#include "common/storage/Scritture.h"

#include "platform/system/FileIo.h"

#include <QFile>
#include <string>
#include <utility>

namespace {

std::function<void()> tenendoPerScrivere;

// Opens the archive for reading, creating it empty when it does not exist.
void openForRead(QFile &f)
{
    // An existing file is opened read-only, so reading needs no right to write; ReadWrite is used
    // only because it creates a missing file.
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            throw EInOutError("cannot open " + f.fileName().toStdString());
    } else if (!f.open(QIODevice::ReadWrite)) {
        throw EInOutError("cannot create " + f.fileName().toStdString());
    }
}

// Opens and holds the archive, a rollback file left behind played back; false
// when another workstation still holds it after attesa.
bool ApriBloccato(RandomAccessFile &f, const QString &path, int size, Attesa attesa)
{
    if (!PercorsoScelto(path))
        throw EInOutError("no archive chosen: " + path.toStdString());
    if (!f.Open())
        throw EInOutError("cannot open for writing " + path.toStdString());
    if (!ProvaBloccaFile(f, path, attesa))
        return false;
    // Only under the hold: before it, the rollback file could belong to a write still going on at
    // another workstation.
    RipristinaSottoBlocco(f, path, size);
    return true;
}

// Overwrites record n, whose bytes are vecchio, the archive held by f.
void SovrascriviSottoBlocco(const RandomAccessFile &f, const QString &path, int n, const QByteArray &nuovo,
                            const QByteArray &vecchio)
{
    const int size = int(nuovo.size());
    // Widened before multiplying: record 3000001 of 1000 bytes starts at 3000000000, past the
    // range of an int.
    const qint64 at = qint64(n - 1) * size;
    // The old bytes are on disk before a byte of the record changes.
    ScriviRipristino(path, n, vecchio);
    const bool scritto = f.WriteAt(at, nuovo.constData(), size) == size && f.Sync();
    // Taken now, since the calls below may replace the error number.
    const int errore = f.Errore();
    // The write counts only once the rollback file is closed; if it stayed, the next opening would
    // put the old bytes back.
    if (scritto && ChiudiRipristino(path))
        return;
    // Put back at once what can be; what cannot, the rollback file puts back.
    if (f.WriteAt(at, vecchio.constData(), size) == size && f.Sync())
        ChiudiRipristino(path);
    // With scritto true the record itself was written and only the closing failed, so 0 is passed
    // and a plain EInOutError results.
    ScritturaFallita("write failed, record " + std::to_string(n) + " of " + path.toStdString(), scritto ? 0 : errore);
}

QByteArray LeggiSottoBlocco(const RandomAccessFile &f, int n, int size)
{
    const qint64 dimensione = f.Size();
    if (dimensione < 0)
        throw EInOutError("cannot read the size");
    // Whole records only: 250 bytes in records of 100 give 2, so n = 3 is refused.
    if (n < 1 || n > dimensione / size)
        throw EInOutError("record out of range");
    QByteArray b(size, '\0');
    if (f.ReadAt(qint64(n - 1) * size, b.data(), size) != size)
        throw EInOutError("read failed");
    ThrottleRead(size);
    return b;
}

} // namespace

void ArchiveFile::SetTenendoPerScrivere(std::function<void()> f) { tenendoPerScrivere = std::move(f); }

ArchiveFile::ArchiveFile(const QString &path, int recordSize)
    : m_path(path), m_size(recordSize)
{
}

int ArchiveFile::Count() const
{
    // Checked before openForRead, which would create the file.
    if (!PercorsoScelto(m_path))
        return 0;
    RipristinaSeLasciato(m_path, m_size);
    QFile f(m_path);
    openForRead(f);
    return int(f.size() / m_size);
}

QByteArray ArchiveFile::Read(int n) const { return Read(n, 1); }

QByteArray ArchiveFile::Read(int n, int count) const
{
    if (!PercorsoScelto(m_path))
        throw EInOutError("record out of range");
    RipristinaSeLasciato(m_path, m_size);
    QFile f(m_path);
    openForRead(f);
    // The sum is made in 64 bits so that a large n and count cannot overflow. With 10 records, n =
    // 9 and count = 3 give 11 and are refused.
    if (n < 1 || count < 1 || qint64(n - 1) + count > f.size() / m_size)
        throw EInOutError("record out of range");
    if (!f.seek(qint64(n - 1) * m_size))
        throw EInOutError("seek failed");
    const qint64 byte = qint64(count) * m_size;
    QByteArray b = f.read(byte);
    if (b.size() != byte)
        throw EInOutError("read failed");
    ThrottleRead(byte);
    return b;
}

std::vector<QByteArray> ArchiveFile::ReadAll() const
{
    std::vector<QByteArray> all;
    // Copies the bytes out, as record points into the block of the scan.
    ScorriArchivio(m_path, m_size, [&](const char *record, int) { all.emplace_back(record, m_size); });
    return all;
}

void ArchiveFile::Overwrite(int n, const QByteArray &record) const
{
    // Going through Modify brings its checks of number and size, and writes nothing when the
    // record is already the same.
    Modify(n, [&](QByteArray &r) {
        r = record;
        return true;
    });
}

bool ArchiveFile::tenendo(Attesa attesa, const std::function<void(const RandomAccessFile &)> &mentre) const
{
    // The hold lasts until the file is closed, at the end of this call.
    RandomAccessFile f(m_path);
    if (!ApriBloccato(f, m_path, m_size, attesa))
        return false;
    mentre(f);
    return true;
}

void ArchiveFile::tenendo(const std::function<void(const RandomAccessFile &)> &mentre) const
{
    if (!tenendo(Attesa::DelBlocco(), mentre))
        throw InUso(m_path);
}

bool ArchiveFile::Tenendo(const std::function<void()> &mentre, Attesa attesa) const
{
    return tenendo(attesa, [&](const RandomAccessFile &) { mentre(); });
}

QByteArray ArchiveFile::Modify(int n, const std::function<bool(QByteArray &)> &cambia) const
{
    QByteArray r;
    std::optional<LogNonScritto> nonScritto;
    tenendo([&](const RandomAccessFile &f) {
        // Emptied before it is called, so it runs once even if it throws.
        if (auto fermo = std::exchange(tenendoPerScrivere, {}))
            fermo();
        // Taken before the write, because AnnotaScrittura is given the state the archive was found
        // in.
        const StatoFile trovato = f.Stato();
        const QByteArray vecchio = LeggiSottoBlocco(f, n, m_size);
        r = vecchio;
        if (!cambia(r)) {
            // cambia may have altered r before refusing; the caller gets the record as stored.
            r = vecchio;
            return;
        }
        if (r.size() != m_size)
            throw EInOutError("wrong record size");
        // Equal bytes need neither a rollback file nor a log entry.
        if (r == vecchio)
            return;
        SovrascriviSottoBlocco(f, m_path, n, r, vecchio);
        nonScritto = AnnotaScrittura(f, m_path, trovato, n);
    });
    // Reported here, with the file closed, so that other workstations do not wait for it.
    if (nonScritto)
        AvvisaLogNonScritto(m_path, *nonScritto);
    return r;
}

int ArchiveFile::Append(const QByteArray &record, const std::function<bool()> &consenti) const
{
    if (record.size() != m_size)
        throw EInOutError("wrong record size");
    // Finding the end and writing there are one step for every workstation that
    // appends.
    int n = 0;
    std::optional<LogNonScritto> nonScritto;
    tenendo([&](const RandomAccessFile &f) {
        // n stays 0, which is no record number, and tells the caller that nothing was appended.
        if (consenti && !consenti())
            return;
        const StatoFile trovato = f.Stato();
        const qint64 before = trovato.dimensione;
        if (before < 0)
            throw EInOutError("cannot read the size of " + m_path.toStdString());
        // Rounds down to whole records: with 250 bytes and records of 100, count is 2, the write
        // starts at byte 200 and the new record is number 3.
        const qint64 count = before / m_size;
        if (f.WriteAt(count * m_size, record.constData(), m_size) != m_size) {
            const int errore = f.Errore();
            // Cuts the file back to its earlier length, after the error number has been saved from
            // being replaced by this call.
            f.Resize(before);
            ScritturaFallita("write failed, " + m_path.toStdString(), errore);
        }
        n = int(count + 1);
        nonScritto = AnnotaScrittura(f, m_path, trovato, n);
    });
    if (nonScritto)
        AvvisaLogNonScritto(m_path, *nonScritto);
    return n;
}

