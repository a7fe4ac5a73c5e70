#pragma once
#include "platform/system/Memoria.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <optional>

// Writes a whole file through a temporary file in the same folder, renamed over
// the old one only when every byte is on disk: a failure leaves the old file.
// errore, when given, receives the system's error number of a failure.
bool WriteFileAtomic(const QString &path, const QByteArray &data, int *errore = nullptr);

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
    // The system's error number of the first failure; 0 when none is known.
    int Errore() const { return m_errore; }

private:
    bool fallito();

    QSaveFile m_file;
    bool m_ok = false;
    int m_errore = 0;
};

// Where a file stands: its size, the time of its last change and that of its
// last change of status, in nanoseconds; size -1 when it cannot be seen. No
// tool sets the time of a change of status: a file changed and given its old
// last change back still shows it (0, or the last change, on a disk that
// keeps none).
struct StatoFile {
    qint64 dimensione = -1;
    qint64 modificato = 0;
    qint64 cambiato = 0;
    bool operator==(const StatoFile &) const = default;
};

// A file read and written in place at given offsets, without buffering; closed
// when destroyed. A write says how many bytes reached the file, so that a caller
// can put back what a short write changed.
class RandomAccessFile {
public:
    explicit RandomAccessFile(const QString &path);
    ~RandomAccessFile();
    RandomAccessFile(const RandomAccessFile &) = delete;
    RandomAccessFile &operator=(const RandomAccessFile &) = delete;

    // Opens for reading and writing, creating the file empty when it is missing.
    bool Open();
    // Opens an existing file for reading only.
    bool OpenForReading();
    // -1 on failure.
    qint64 Size() const;
    // Its size and times; size -1 on failure.
    StatoFile Stato() const;
    // Whether its file system sends each read to another machine or process
    // (NFS, SMB, a FUSE mount), as the system reports it; false when unknown.
    bool InRete() const;
    // The bytes read, fewer at the end of the file or on a failure.
    qint64 ReadAt(qint64 offset, char *data, qint64 size) const;
    // The bytes written, fewer on a failure.
    qint64 WriteAt(qint64 offset, const char *data, qint64 size) const;
    bool Resize(qint64 size) const;
    // Puts the data written so far on the disk.
    bool Sync() const;
    // Takes the write lock of the whole file among the processes and handles
    // that ask for it too, without waiting, and holds it until this handle is
    // closed.
    enum class LockResult { Taken, Busy, Failed };
    LockResult TryLock() const;
    // The system's error number of the last call that failed.
    int Errore() const { return m_errore; }

private:
    bool apri(int modo);

    QString m_path;
    int m_fd = -1;
    mutable int m_errore = 0;
};

// Removes a file; false when it cannot be removed.
bool RemoveFile(const QString &path);

// Makes each write wait this long first, as on a slow shared folder (tests only).
void SetWriteLatency(int microseconds);
// Makes the times of files read as whole multiples of this many
// seconds, as on a disk that keeps whole seconds (1) or two (FAT) (0: as the
// disk keeps them; tests only).
void SetTempiInSecondi(qint64 secondi);
// Every read of records of an archive (Archive.h, ArchiveFile.h) and of its
// log of writes (Scritture.h) calls ThrottleRead; no other read does (settings,
// lock and rollback files, whole files, the sizes and times of files), so
// figures measured with the two below are a floor.
// Makes those reads as slow as on a shared folder that gives this many bytes
// a second (0: as fast as the disk; tests and measures only).
void SetReadRate(qint64 bytesPerSecond);
// Makes each of those reads wait this long first, as on a shared folder where
// every request crosses the network (0: no wait; tests and measures only).
void SetReadLatency(int microseconds);
// Makes every file read as on a network file system (true) or a local one
// (false), whatever the system reports; std::nullopt: as it reports (tests
// and measures only).
void SetFileSystemInRete(std::optional<bool> inRete);
// Makes each of those reads keep the processor this long first, as a read of
// memory on a busy machine, long without ever waiting for a device (0: none;
// tests only).
void SetReadBusy(int microseconds);
// Counts one such read of these bytes and waits as long as it takes at the
// latency and rate set.
void ThrottleRead(qint64 bytes);
// The bytes those reads have taken since the process started, and the reads
// (tests and measures only).
qint64 BytesRead();
qint64 ReadsDone();

// Asks the system, from a thread of its own, to bring the whole file into
// memory from the disk, and returns at once: a reading soon after finds its
// bytes there; it stops once a reading of records begins. Only a hint: a file
// that cannot be opened is left alone, and nothing is read into this process.
void PrevediLettura(const QString &path);

// The bytes a reading of records takes into memory at a time, alone or as
// one of the stretches read at once, each thread with a buffer of its own.
inline constexpr qsizetype kByteLettura = 256 * 1024;
// The buffer a thread reads files into, kept from one reading to the next:
// after the first, a reading takes no fresh memory and no allocation. A
// reading begun on the same thread while another one is under way (from a
// record of it) takes a buffer of its own. PreparaBufferLettura makes the
// calling thread's buffer that long, its pages faulted in: the threads that
// share work do it when they start.
void PreparaBufferLettura(qsizetype byte);
// Has the system, then this process, write the calling thread's buffer again,
// unless a reading is using it.
void RitoccaBufferLettura();
class BufferLettura {
public:
    explicit BufferLettura(qsizetype byte);
    BufferLettura(const BufferLettura &) = delete;
    BufferLettura &operator=(const BufferLettura &) = delete;
    ~BufferLettura();
    char *Dati() const { return m_dati; }

private:
    friend void PreparaBufferLettura(qsizetype byte);
    friend void RitoccaBufferLettura();
    struct DelFilo;
    DelFilo *m_delFilo = nullptr;
    QByteArray m_proprio;
    char *m_dati = nullptr;
};

// The bytes a whole reading takes at a time once its reads wait long for a
// network or a disk: each read then costs more than its bytes.
inline constexpr qsizetype kByteLetturaLenta = 8 * 1024 * 1024;
// The bytes it takes at a time on a network file system until a read waits
// long, where the system gives no huge pages: the 4 MB of earlier versions.
// On a fast network a read waits a fraction of a millisecond, and 4 MB more
// of fresh small pages cost more than the reads they would save (about 15 ms
// on a virtual machine).
inline constexpr qsizetype kByteLetturaRete = 4 * 1024 * 1024;
// The bytes it takes at a time on a network file system from its first read:
// kByteLetturaLenta where the system gives huge pages (PagineGrandiConcesse),
// whose fresh pages cost little, else kByteLetturaRete.
qsizetype ByteLetturaInRete();
// A block of kByteLetturaLenta bytes for such reads: the program's one kept
// block, made by the first reading that takes it and kept for the next, with
// the size of read its readings have grown to; a reading that finds it in use
// (on another thread, or from a record of its own) takes one of its own,
// given back when it ends.
class BloccoLetturaLenta {
public:
    // For reads of byte bytes (at most kByteLetturaLenta), or larger where
    // the program's block has served larger ones.
    explicit BloccoLetturaLenta(qsizetype byte);
    BloccoLetturaLenta(const BloccoLetturaLenta &) = delete;
    BloccoLetturaLenta &operator=(const BloccoLetturaLenta &) = delete;
    ~BloccoLetturaLenta();
    char *Dati() const { return m_dati; }
    // The bytes a read takes into it.
    qsizetype Byte() const { return m_byte; }
    // Makes its reads take the whole kByteLetturaLenta bytes.
    void Allarga();
    // Whether the program has made its block.
    static bool Esiste();
    // Gives the program's block back, unless a reading is using it (tests only).
    static void Libera();

private:
    bool m_delProgramma = false;
    std::optional<MemoriaPropria> m_proprio;
    char *m_dati = nullptr;
    qsizetype m_byte = 0;
};

// Times a read: Lenta() tells, once it is done, whether it waited for a
// network or a disk longer than a read from memory ever takes, Lunga()
// whether it waited long enough that a larger block pays for its fresh pages.
// Its time on the processor, the copy of the bytes, is no wait, and only a
// read the thread slept in counts: on a busy machine a read of memory can
// wait as long for the processor, ready to run.
class DurataLettura {
public:
    DurataLettura();
    bool Lenta() const;
    bool Lunga() const;

private:
    bool oltre(qint64 ns) const;

    qint64 m_inizio = 0;
    qint64 m_processore = 0;
    long m_sonni = 0;
};
// Makes writes fail as on a full disk (tests only): the next okWrites writes go
// through, the one after writes only its first partialBytes bytes, and every
// later one writes nothing (once: goes through), with the error number error.
// Whole files written through a temporary one count their pieces as writes.
// okWrites < 0 ends it.
void FailWrites(int okWrites, qint64 partialBytes, int error = ENOSPC, bool once = false);
// Makes every sync fail with the error number error, as on a copy-on-write
// disk that finds no room only when the data goes to disk (tests only); 0 ends it.
void FailSyncs(int error);
// Makes every removal of a file fail, as in a folder where files can be
// created but not removed (tests only).
void FailRemoves(bool fail);

// A write past the file-size limit fails with an error instead of ending the
// process without a word.
void IgnoreFileSizeSignal();
