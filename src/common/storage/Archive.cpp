#include "common/storage/Archive.h"

#include "platform/FileIo.h"
#include "platform/Memoria.h"
#include "platform/Parallelo.h"

#include <algorithm>
#include <chrono>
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

// The most bytes a block of ScorriArchivioPerIntero grows to.
constexpr qsizetype kByteBloccoIntero = 4 * 1024 * 1024;
// A read of a block that takes longer waits for a network or a disk, not for
// memory: a page-cache read of 256 KB takes a tenth of it.
constexpr auto kLetturaLenta = std::chrono::milliseconds(2);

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
    // Blocks of the thread's kept buffer while the reads are quick, as on a
    // local disk: there the fresh pages of a larger buffer cost more than the
    // reads they would save (a 4 MB buffer's first read took 40-55 ms of
    // processor time on a virtual machine). Two slow reads in a row, as on a
    // shared folder where each read waits for the network, double the next
    // block, and each slow read after them, up to a few megabytes, in memory of
    // the reading's own, given back when it ends.
    const int primo = std::max(1, int(kByteLettura / recordSize));
    const int massimo = std::max(primo, int(kByteBloccoIntero / recordSize));
    const BufferLettura tenuto(qsizetype(recordSize) * std::min(primo, count));
    std::optional<MemoriaPropria> proprio;
    // The bytes of proprio written so far: a block's fresh pages are written,
    // by the system and by this process, before its read, whose time is then
    // the file's alone.
    qsizetype pronti = 0;
    int blocco = primo, lente = 0;
    for (int letti = 0; letti < count;) {
        const int n = std::min(blocco, count - letti);
        char *dati = tenuto.Dati();
        if (n > primo) {
            if (!proprio)
                proprio.emplace(std::size_t(recordSize) * std::size_t(std::min(massimo, count - letti)));
            dati = proprio->Dati();
            if (const qsizetype bytes = qsizetype(n) * recordSize; bytes > pronti) {
                ScriviDaEntrambi(dati + pronti, std::size_t(bytes - pronti));
                pronti = bytes;
            }
        }
        const auto inizio = std::chrono::steady_clock::now();
        leggiBlocco(f, recordSize, letti, n, dati);
        lente = std::chrono::steady_clock::now() - inizio > kLetturaLenta ? lente + 1 : 0;
        if (lente >= 2)
            blocco = std::min(massimo, blocco * 2);
        passaBlocco(dati, recordSize, letti, n, ciascuno);
        letti += n;
    }
}

void ScorriArchivio(const QString &path, int recordSize, const std::function<void(const char *, int)> &ciascuno)
{
    ScorriArchivioInParti(path, recordSize, 1, [&](int, const char *record, int numero) { ciascuno(record, numero); });
}
