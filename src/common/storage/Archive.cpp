#include "common/storage/Archive.h"

#include "platform/system/FileIo.h"
#include "platform/system/Parallelo.h"

#include <algorithm>
#include <optional>

namespace {

// Reads the n records after record da of an open archive into dati; each read
// says where it starts, so that several threads read the file at once.
void leggiBlocco(const RandomAccessFile &f, int recordSize, int da, int n, char *dati)
{
    const qint64 bytes = qint64(n) * recordSize;
    if (f.ReadAt(qint64(da) * recordSize, dati, bytes) != bytes)
        throw EInOutError("read failed");
    ThrottleRead(bytes);
}

template <class F> void passaBlocco(const char *dati, int recordSize, int da, int n, F &&ciascuno)
{
    for (int k = 0; k < n; ++k)
        ciascuno(dati + qsizetype(k) * recordSize, da + k + 1);
}

template <class F> void scorriTratto(const RandomAccessFile &f, int recordSize, int da, int a, F &&ciascuno)
{
    // Blocks of 256 KB in the thread's own buffer: a read is a system call,
    // dear on some virtual machines, and the buffer stays in the processor's
    // cache while its records are looked at.
    const int kBlocco = std::max(1, int(kByteLettura / recordSize));
    const BufferLettura buffer(qsizetype(recordSize) * std::min(kBlocco, std::max(1, a - da)));
    for (int letti = da; letti < a;) {
        const int n = std::min(kBlocco, a - letti);
        leggiBlocco(f, recordSize, letti, n, buffer.Dati());
        passaBlocco(buffer.Dati(), recordSize, letti, n, ciascuno);
        letti += n;
    }
}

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
    // Blocks of the thread's kept buffer on a local disk while the reads are
    // quick: there the fresh pages of a larger buffer cost more than the
    // reads they would save (a 4 MB buffer's first read took 40-55 ms of
    // processor time on a virtual machine). Blocks of a few megabytes in the
    // program's kept block of slow reads where each read waits for the
    // network or the disk: on a network file system from the first read, of
    // 8 MB where the system gives huge pages, else of 4 MB until a read waits
    // long; on a local disk of 8 MB from a slow read; in a program that has
    // read so before, from the start and as large as they were. An archive
    // that one small read takes whole needs no block.
    const int primo = std::max(1, int(kByteLettura / recordSize));
    const bool cresce = kByteLetturaRete / recordSize > primo && count > primo;
    const BufferLettura piccolo(qsizetype(recordSize) * std::min(primo, count));
    std::optional<BloccoLetturaLenta> lento;
    if (cresce && (f.InRete() || BloccoLetturaLenta::Esiste()))
        lento.emplace(ByteLetturaInRete());
    for (int letti = 0; letti < count;) {
        const int n = std::min(lento ? int(lento->Byte() / recordSize) : primo, count - letti);
        char *dati = lento ? lento->Dati() : piccolo.Dati();
        const DurataLettura durata;
        leggiBlocco(f, recordSize, letti, n, dati);
        if (cresce && !lento && durata.Lenta())
            lento.emplace(kByteLetturaLenta);
        else if (lento && lento->Byte() < kByteLetturaLenta && durata.Lunga())
            lento->Allarga();
        passaBlocco(dati, recordSize, letti, n, ciascuno);
        letti += n;
    }
}

void ScorriArchivio(const QString &path, int recordSize, const std::function<void(const char *, int)> &ciascuno)
{
    ScorriArchivioInParti(path, recordSize, 1, [&](int, const char *record, int numero) { ciascuno(record, numero); });
}
