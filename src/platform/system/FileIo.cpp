#include "platform/system/FileIo.h"
#include "platform/system/Memoria.h"
#include "platform/system/Parallelo.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <sys/resource.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {
std::atomic<int> writeLatency{0};
// Readings of records begun so far: a read-ahead stops at the next one.
std::atomic<unsigned> lettureIniziate{0};
std::atomic<qint64> readRate{0};
std::atomic<qint64> bytesRead{0};
std::atomic<qint64> readsDone{0};
std::atomic<int> readLatency{0};
std::atomic<int> readBusy{0};
// Writes left before the failing one; -1 when no failure is asked for.
std::atomic<int> writesBeforeFailure{-1};
std::atomic<qint64> failingWriteBytes{0};
std::atomic<int> failingWriteError{ENOSPC};
std::atomic<bool> failingOnce{false};
std::atomic<int> failingSyncError{0};
std::atomic<bool> failingRemoves{false};
std::atomic<qint64> secondiTempi{0};
// -1: as the system reports; 0 local; 1 network.
std::atomic<int> fileSystemInRete{-1};

// The bytes of a write of size that the fault kit lets through; errno set when
// fewer. size when no failure is asked for.
qint64 ammessi(qint64 size)
{
    if (writesBeforeFailure.load() < 0 || writesBeforeFailure.fetch_sub(1) > 0)
        return size;
    writesBeforeFailure = failingOnce.load() ? -1 : 0;
    const qint64 part = std::min(size, failingWriteBytes.exchange(0));
    errno = failingWriteError.load();
    return part;
}

bool syncAmmesso()
{
    if (const int e = failingSyncError.load()) {
        errno = e;
        return false;
    }
    return true;
}
} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &path) : m_file(path)
{
    // Never fall back to writing the target in place: that could leave half a file.
    m_file.setDirectWriteFallback(false);
}

bool AtomicFileWriter::fallito()
{
    if (m_ok && m_errore == 0)
        m_errore = errno;
    m_ok = false;
    return false;
}

bool AtomicFileWriter::Open()
{
    m_ok = m_file.open(QIODevice::WriteOnly);
    return m_ok || fallito();
}

bool AtomicFileWriter::Write(const char *data, qsizetype size)
{
    if (!m_ok)
        return false;
    const qint64 parte = ammessi(size);
    if (parte < size) {
        const int e = errno;
        m_file.write(data, parte);
        errno = e;
        return fallito();
    }
    return m_file.write(data, size) == size || fallito();
}

bool AtomicFileWriter::Commit()
{
    if (!m_file.isOpen())
        return false;
    // A failed flush is not remembered by the save file itself: check it here.
    if (!m_ok || !m_file.flush() || !syncAmmesso()) {
        fallito();
        m_file.cancelWriting();
        m_file.commit();
        return false;
    }
    if (!m_file.commit())
        return fallito();
    m_ok = false;
    return true;
}

bool WriteFileAtomic(const QString &path, const QByteArray &data, int *errore)
{
    AtomicFileWriter file(path);
    const bool scritto = file.Open() && file.Write(data.constData(), data.size()) && file.Commit();
    if (!scritto && errore)
        *errore = file.Errore();
    return scritto;
}


RandomAccessFile::RandomAccessFile(const QString &path) : m_path(path) {}

RandomAccessFile::~RandomAccessFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RandomAccessFile::Open() { return apri(O_RDWR | O_CREAT); }

bool RandomAccessFile::OpenForReading() { return apri(O_RDONLY); }

bool RandomAccessFile::apri(int modo)
{
    do
        m_fd = ::open(QFile::encodeName(m_path).constData(), modo | O_CLOEXEC, 0666);
    while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        m_errore = errno;
    return m_fd >= 0;
}

qint64 RandomAccessFile::Size() const
{
    struct stat st;
    return ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : -1;
}

StatoFile RandomAccessFile::Stato() const
{
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        return {};
    const auto tempo = [secondi = secondiTempi.load()](const struct timespec &t) {
        if (secondi > 0)
            return qint64(t.tv_sec) / secondi * secondi * 1000000000;
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    return {qint64(st.st_size), tempo(st.st_mtim), tempo(st.st_ctim)};
}

bool RandomAccessFile::InRete() const
{
    if (const int forzato = fileSystemInRete.load(); forzato >= 0)
        return forzato == 1;
    struct statfs st {};
    if (::fstatfs(m_fd, &st) != 0)
        return false;
    switch (static_cast<unsigned long>(st.f_type) & 0xFFFFFFFFul) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
    case FUSE_SUPER_MAGIC:
    case V9FS_MAGIC:
    case CEPH_SUPER_MAGIC:
    case AFS_SUPER_MAGIC:
    case CODA_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

namespace {

// Runs a positioned read or write until size bytes are done, it fails or it
// reaches the end; the bytes done.
template <typename Buffer, typename Op>
qint64 TuttoAt(int fd, qint64 offset, Buffer data, qint64 size, Op op)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = op(fd, data + done, size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

} // namespace

qint64 RandomAccessFile::ReadAt(qint64 offset, char *data, qint64 size) const
{
    return TuttoAt(m_fd, offset, data, size, ::pread);
}

qint64 RandomAccessFile::WriteAt(qint64 offset, const char *data, qint64 size) const
{
    if (const int us = writeLatency.load())
        ::usleep(useconds_t(us));
    const qint64 part = ammessi(size);
    if (part < size) {
        m_errore = errno;
        return part > 0 ? TuttoAt(m_fd, offset, data, part, ::pwrite) : 0;
    }
    const qint64 done = TuttoAt(m_fd, offset, data, size, ::pwrite);
    if (done < size)
        m_errore = errno;
    return done;
}

bool RandomAccessFile::Resize(qint64 size) const
{
    int r;
    do
        r = ::ftruncate(m_fd, off_t(size));
    while (r < 0 && errno == EINTR);
    if (r != 0)
        m_errore = errno;
    return r == 0;
}

bool RandomAccessFile::Sync() const
{
    if (!syncAmmesso()) {
        m_errore = errno;
        return false;
    }
    int r;
    do
        r = ::fdatasync(m_fd);
    while (r < 0 && errno == EINTR);
    if (r != 0)
        m_errore = errno;
    return r == 0;
}

RandomAccessFile::LockResult RandomAccessFile::TryLock() const
{
    // A lock of the open file, not of the process: closing another handle of
    // the same file in this process does not let it go.
    struct flock l = {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET; // from the start to whatever end the file will have
    int r;
    do
        r = ::fcntl(m_fd, F_OFD_SETLK, &l);
    while (r < 0 && errno == EINTR);
    if (r == 0)
        return LockResult::Taken;
    return errno == EACCES || errno == EAGAIN ? LockResult::Busy : LockResult::Failed;
}

void SetWriteLatency(int microseconds) { writeLatency = microseconds; }

void SetTempiInSecondi(qint64 secondi) { secondiTempi = secondi; }

void SetReadRate(qint64 bytesPerSecond) { readRate = bytesPerSecond; }

qint64 BytesRead() { return bytesRead.load(std::memory_order_relaxed); }

void SetReadLatency(int microseconds) { readLatency = microseconds; }

void SetReadBusy(int microseconds) { readBusy = microseconds; }

void SetFileSystemInRete(std::optional<bool> inRete) { fileSystemInRete = inRete ? int(*inRete) : -1; }

qint64 ReadsDone() { return readsDone.load(std::memory_order_relaxed); }

void ThrottleRead(qint64 bytes)
{
    bytesRead.fetch_add(bytes, std::memory_order_relaxed);
    readsDone.fetch_add(1, std::memory_order_relaxed);
    if (const int latenza = readLatency.load(); latenza > 0)
        ::usleep(useconds_t(latenza));
    if (const int occupato = readBusy.load(); occupato > 0)
        for (const auto fine = std::chrono::steady_clock::now() + std::chrono::microseconds(occupato);
             std::chrono::steady_clock::now() < fine;) {
        }
    if (const qint64 rate = readRate.load(); rate > 0 && bytes > 0)
        ::usleep(useconds_t(bytes * 1000000 / rate));
}

namespace {

// Zeroes the bytes by a read of /dev/zero, then writes each of their pages
// from this process: a reading into them then finds their pages there, for
// the system that writes them and for this process that reads them. On some
// virtual machines the guest's kernel and its processes map memory apart,
// and the first access of either to a small page costs tens of microseconds
// (a thread's first read of an archive took 1-7 ms instead of 0.1 ms, its
// first records as long again).
void ScriviDaEntrambi(char *p, std::size_t byte)
{
    RandomAccessFile zero(QStringLiteral("/dev/zero"));
    if (zero.OpenForReading())
        zero.ReadAt(0, p, qint64(byte));
    ScriviOgniPagina(p, byte);
}

} // namespace

struct BufferLettura::DelFilo {
    QByteArray dati;
    bool inUso = false;

    static DelFilo &Questo()
    {
        thread_local DelFilo t;
        return t;
    }
};

BufferLettura::BufferLettura(qsizetype byte)
{
    lettureIniziate.fetch_add(1, std::memory_order_relaxed);
    DelFilo &t = DelFilo::Questo();
    if (!t.inUso) {
        m_delFilo = &t;
        t.inUso = true;
    }
    QByteArray &b = m_delFilo ? t.dati : m_proprio;
    if (b.size() < byte)
        b = QByteArray(byte, Qt::Uninitialized);
    m_dati = b.data();
}

BufferLettura::~BufferLettura()
{
    if (m_delFilo)
        m_delFilo->inUso = false;
}

void PreparaBufferLettura(qsizetype byte)
{
    BufferLettura::DelFilo &t = BufferLettura::DelFilo::Questo();
    if (t.inUso || t.dati.size() >= byte)
        return;
    t.dati = QByteArray(byte, Qt::Uninitialized);
    ScriviDaEntrambi(t.dati.data(), std::size_t(t.dati.size()));
}

void PrevediLettura(const QString &path)
{
    // The thread makes system calls only: it may outlive the application.
    // A reading begun meanwhile fetches its own bytes: the read-ahead would
    // only take processor time from it.
    InDisparte([nome = QFile::encodeName(path), inizio = lettureIniziate.load(std::memory_order_relaxed)] {
        const int fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        // The system reads ahead at most its read-ahead window a call (128 KB
        // unless the disk asks for more): the file is asked for a window at a time.
        constexpr off_t kFinestra = 128 * 1024;
        struct stat st {};
        if (::fstat(fd, &st) == 0)
            for (off_t da = 0; da < st.st_size && lettureIniziate.load(std::memory_order_relaxed) == inizio;
                 da += kFinestra)
                ::posix_fadvise(fd, da, kFinestra, POSIX_FADV_WILLNEED);
        ::close(fd);
    });
}

namespace {

// The program's kept block of slow reads. Never destroyed: a reading may end
// during the program's exit.
struct BloccoDelProgramma {
    std::mutex mutex;
    char *dati = nullptr;
    qsizetype byte = 0; // as large as its readings have read
    bool inUso = false;
};

BloccoDelProgramma &bloccoDelProgramma()
{
    static auto *b = new BloccoDelProgramma;
    return *b;
}

// A read of 256 KB from memory, while it has the processor, takes a tenth of it.
constexpr qint64 kLetturaLentaNs = 2000000;
// A read of 4 MB that waits this long pays for 4 MB more of fresh small pages
// within a few reads (about 15 ms on a virtual machine); a read of a fast
// office network (below 2 ms, the copy of 4 MB added) never waits as long.
constexpr qint64 kLetturaLungaNs = 6000000;

qint64 adessoNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What the calling thread has done so far: the times it has slept (waited
// for something other than the processor) and its time on the processor;
// zeros where the system does not count them.
struct FiloFinora {
    long sonni = 0;
    qint64 processoreNs = 0;
};

FiloFinora filoFinora()
{
#if defined(RUSAGE_THREAD)
    struct rusage r {};
    if (::getrusage(RUSAGE_THREAD, &r) == 0) {
        const auto ns = [](const struct timeval &t) { return qint64(t.tv_sec) * 1000000000 + qint64(t.tv_usec) * 1000; };
        return {r.ru_nvcsw, ns(r.ru_utime) + ns(r.ru_stime)};
    }
#endif
    return {};
}

} // namespace

BloccoLetturaLenta::BloccoLetturaLenta(qsizetype byte)
{
    lettureIniziate.fetch_add(1, std::memory_order_relaxed);
    BloccoDelProgramma &b = bloccoDelProgramma();
    {
        const std::lock_guard<std::mutex> lock(b.mutex);
        if (!b.inUso) {
            b.inUso = m_delProgramma = true;
            m_dati = b.dati;
            m_byte = b.byte;
        }
    }
    // Its pages are faulted in by the reads that fill them: writing them
    // first, from the system and from this process, cost a third more on a
    // virtual machine, where the records look at few of the pages.
    if (!m_delProgramma) {
        m_dati = m_proprio.emplace(std::size_t(kByteLetturaLenta)).Dati();
    } else if (!m_dati) {
        // From the heap, in huge pages where the system gives them.
        char *dati = static_cast<char *>(std::malloc(std::size_t(kByteLetturaLenta)));
        const std::lock_guard<std::mutex> lock(b.mutex);
        if (!dati) {
            b.inUso = false;
            throw std::bad_alloc();
        }
        ChiediPagineGrandi(dati, std::size_t(kByteLetturaLenta));
        m_dati = b.dati = dati;
    }
    m_byte = std::min(std::max(m_byte, byte), kByteLetturaLenta);
}

qsizetype ByteLetturaInRete() { return PagineGrandiConcesse() ? kByteLetturaLenta : kByteLetturaRete; }

void BloccoLetturaLenta::Allarga() { m_byte = kByteLetturaLenta; }

BloccoLetturaLenta::~BloccoLetturaLenta()
{
    if (!m_delProgramma)
        return;
    BloccoDelProgramma &b = bloccoDelProgramma();
    const std::lock_guard<std::mutex> lock(b.mutex);
    b.byte = m_byte;
    b.inUso = false;
}

bool BloccoLetturaLenta::Esiste()
{
    BloccoDelProgramma &b = bloccoDelProgramma();
    const std::lock_guard<std::mutex> lock(b.mutex);
    return b.dati != nullptr;
}

void BloccoLetturaLenta::Libera()
{
    BloccoDelProgramma &b = bloccoDelProgramma();
    const std::lock_guard<std::mutex> lock(b.mutex);
    if (b.inUso)
        return;
    std::free(b.dati);
    b.dati = nullptr;
    b.byte = 0;
}

DurataLettura::DurataLettura() : m_inizio(adessoNs())
{
    const FiloFinora f = filoFinora();
    m_sonni = f.sonni;
    m_processore = f.processoreNs;
}

bool DurataLettura::oltre(qint64 ns) const
{
    const qint64 trascorso = adessoNs() - m_inizio;
    if (trascorso <= ns)
        return false;
    // The copy of the bytes, on the processor, is no wait.
    const FiloFinora f = filoFinora();
    return trascorso - (f.processoreNs - m_processore) > ns && f.sonni > m_sonni;
}

bool DurataLettura::Lenta() const { return oltre(kLetturaLentaNs); }

bool DurataLettura::Lunga() const { return oltre(kLetturaLungaNs); }

void RitoccaBufferLettura()
{
    BufferLettura::DelFilo &t = BufferLettura::DelFilo::Questo();
    if (t.inUso || t.dati.isEmpty())
        return;
    ScriviDaEntrambi(t.dati.data(), std::size_t(t.dati.size()));
}

void FailWrites(int okWrites, qint64 partialBytes, int error, bool once)
{
    failingOnce = once;
    failingWriteBytes = partialBytes;
    failingWriteError = error;
    writesBeforeFailure = okWrites < 0 ? -1 : okWrites;
}

void FailSyncs(int error) { failingSyncError = error; }

void FailRemoves(bool fail) { failingRemoves = fail; }

bool RemoveFile(const QString &path) { return !failingRemoves.load() && QFile::remove(path); }

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }
