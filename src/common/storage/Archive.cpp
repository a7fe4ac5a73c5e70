#include "common/storage/Archive.h"

#include "platform/FileIo.h"
#include "platform/Parallelo.h"

#include <algorithm>

namespace {

// Reads the records da+1 to a of an open archive, a block of records at a
// time into dati; each read says where it starts, so that several threads read
// the file at once.
template <class F>
void scorriBlocchi(const RandomAccessFile &f, int recordSize, int da, int a, int blocco, char *dati, F &&ciascuno)
{
    for (int letti = da; letti < a;) {
        const int n = std::min(blocco, a - letti);
        const qint64 bytes = qint64(n) * recordSize;
        if (f.ReadAt(qint64(letti) * recordSize, dati, bytes) != bytes)
            throw EInOutError("read failed");
        ThrottleRead(bytes);
        for (int k = 0; k < n; ++k)
            ciascuno(dati + qsizetype(k) * recordSize, letti + k + 1);
        letti += n;
    }
}

template <class F> void scorriTratto(const RandomAccessFile &f, int recordSize, int da, int a, F &&ciascuno)
{
    // Blocks of 256 KB in the thread's own buffer: a read is a system call,
    // dear on some virtual machines, and the buffer stays in the processor's
    // cache while its records are looked at.
    const int kBlocco = std::max(1, int(kByteLettura / recordSize));
    const BufferLettura buffer(qsizetype(recordSize) * std::min(kBlocco, std::max(1, a - da)));
    scorriBlocchi(f, recordSize, da, a, kBlocco, buffer.Dati(), ciascuno);
}

// The bytes of a block of ScorriArchivioPerIntero.
constexpr qsizetype kByteBloccoIntero = 4 * 1024 * 1024;

} // namespace

void ScorriArchivioInParti(const QString &path, int recordSize, int parti,
                           const std::function<void(int, const char *, int)> &ciascuno,
                           const std::function<void(int)> &finito, const std::function<void(int)> &contati)
{
    // Counting creates a missing archive; records appended meanwhile are left for the next reading.
    const int count = ArchiveFile(path, recordSize).Count();
    parti = std::max(parti, 1);
    if (contati)
        contati(count);
    // One handle for every stretch, opened here: opening a file takes blocks
    // of the heap, whose lock a thread with none of its own kept yet (on its
    // first list) would wait for while another thread faults in new pages.
    RandomAccessFile f(path);
    // No record, no file to open: a path that names no archive is not opened.
    if (count > 0 && !f.OpenForReading())
        throw EInOutError("cannot open " + path.toStdString());
    InParallelo(parti, [&](int parte) {
        const int da = InizioTratto(count, parte, parti);
        const int a = InizioTratto(count, parte + 1, parti);
        scorriTratto(f, recordSize, da, a,
                     [&](const char *record, int numero) { ciascuno(parte, record, numero); });
        if (finito)
            finito(parte);
    });
}

void ScorriArchivioPerIntero(const QString &path, int recordSize,
                             const std::function<void(const char *record, int numero)> &ciascuno)
{
    const int count = ArchiveFile(path, recordSize).Count();
    if (count == 0)
        return;
    RandomAccessFile f(path);
    if (!f.OpenForReading())
        throw EInOutError("cannot open " + path.toStdString());
    const int blocco = std::max(1, int(kByteBloccoIntero / recordSize));
    QByteArray dati(qsizetype(recordSize) * std::min(blocco, count), Qt::Uninitialized);
    scorriBlocchi(f, recordSize, 0, count, blocco, dati.data(), ciascuno);
}

void ScorriArchivio(const QString &path, int recordSize, const std::function<void(const char *, int)> &ciascuno)
{
    ScorriArchivioInParti(path, recordSize, 1, [&](int, const char *record, int numero) { ciascuno(record, numero); });
}
