#pragma once
// A file of fixed-size records without header. Record n (1-based) lies at
// (n - 1) x size. Every operation opens the file (creating it empty when it does
// not exist) and closes it again. A trailing partial record is not counted and
// is overwritten by the next append. A failure throws EInOutError and leaves the
// file as it was.
#include "common/Record.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <QString>
#include <stdexcept>
#include <vector>

class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another workstation held the archive for longer than a write waits; a
// reading waits too where a write of another workstation may be half done.
class EArchivioInUso : public EInOutError {
public:
    enum Operazione { Scrittura, Lettura };
    explicit EArchivioInUso(const std::string &what, Operazione durante = Scrittura)
        : EInOutError(what), m_durante(durante)
    {
    }
    Operazione Durante() const { return m_durante; }

private:
    Operazione m_durante;
};

// A write found the disk full, or the user's quota used up.
class EDiscoPieno : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// Throws the error of a failed write: EDiscoPieno when the system's error
// number errore is a full disk or quota, EInOutError otherwise.
[[noreturn]] void ScritturaFallita(const std::string &cosa, int errore);

class ArchiveFile {
public:
    ArchiveFile(const QString &path, int recordSize);

    const QString &Path() const { return m_path; }
    int RecordSize() const { return m_size; }

    int Count() const;
    QByteArray Read(int n) const;
    std::vector<QByteArray> ReadAll() const;
    // Writes record n over the old one. Its old bytes are kept in a rollback
    // file beside the archive until the new ones are on disk: a write that
    // fails and cannot be undone at once is undone by the next opening.
    void Overwrite(int n, const QByteArray &record) const;
    // Reads record n, lets cambia change it and writes it back, with no other
    // workstation's write in between; cambia returns false to write nothing.
    // Returns the record as read or as written.
    QByteArray Modify(int n, const std::function<bool(QByteArray &record)> &cambia) const;
    // Appends after the last whole record and returns the number it was written
    // at; appends of other processes on the same file wait for it. When given,
    // consenti runs first, with the archive held: false appends nothing and
    // returns 0.
    int Append(const QByteArray &record, const std::function<bool()> &consenti = {}) const;

private:
    QString m_path;
    int m_size;
};

template <class T>
class Archive {
public:
    explicit Archive(const QString &path) : m_file(path, int(sizeof(T))) {}

    const QString &Path() const { return m_file.Path(); }
    int Count() const { return m_file.Count(); }
    T Read(int n) const { return RecordFrom<T>(m_file.Read(n)); }
    std::vector<T> ReadAll() const
    {
        std::vector<T> all;
        for (const auto &b : m_file.ReadAll())
            all.push_back(RecordFrom<T>(b));
        return all;
    }
    void Overwrite(int n, const T &r) const { m_file.Overwrite(n, BytesOf(r).toByteArray()); }
    T Modify(int n, const std::function<bool(T &record)> &cambia) const
    {
        return RecordFrom<T>(m_file.Modify(n, [&](QByteArray &bytes) {
            T r = RecordFrom<T>(bytes);
            if (!cambia(r))
                return false;
            bytes = BytesOf(r).toByteArray();
            return true;
        }));
    }
    int Append(const T &r, const std::function<bool()> &consenti = {}) const
    {
        return m_file.Append(BytesOf(r).toByteArray(), consenti);
    }

private:
    ArchiveFile m_file;
};

// Reads the records of an archive from the first to the last, a block at a
// time; a missing archive is created empty. Throws EInOutError.
void ScorriArchivio(const QString &path, int recordSize,
                    const std::function<void(const char *record, int numero)> &ciascuno);
// The same in parti stretches of consecutive records, read at once by the
// threads that share work (InParallelo), the calling one among them:
// ciascuno(parte, record, numero) runs on the thread that reads its stretch,
// and then finito(parte), when given. The first error of a stretch is thrown
// once every stretch has ended.
void ScorriArchivioInParti(const QString &path, int recordSize, int parti,
                           const std::function<void(int parte, const char *record, int numero)> &ciascuno,
                           const std::function<void(int parte)> &finito = {});
template <class TRec>
void ScorriArchivio(const QString &path, const std::function<void(const TRec &record, int numero)> &ciascuno)
{
    // A packed record is read in place, without a copy.
    ScorriArchivio(path, int(sizeof(TRec)), [&](const char *dati, int numero) {
        ciascuno(VistaScheda<TRec>(dati), numero);
    });
}
// The same for a record type whose archive is one file.
template <class TRec> void ScorriArchivio(const std::function<void(const TRec &record, int numero)> &ciascuno)
{
    ScorriArchivio<TRec>(TRec::Archivio(), ciascuno);
}

// The error shown when an archive cannot be read or written.
QString ErroreArchivio();
// The same for the error given: another workstation's hold has its own message.
QString ErroreArchivio(const EInOutError &e);

// The longest a write waits for another workstation's hold before it gives up
// (tests shorten it).
void SetLockWait(int milliseconds);

// Holds a file against the writes of other workstations, for as long as the
// holder lives; waits for another's hold at most the lock wait, with the busy
// cursor, then throws EArchivioInUso.
class RandomAccessFile;
void BloccaFile(const RandomAccessFile &f, const QString &path);

// Holds a file that is replaced whole by a rename, for as long as it lives:
// the hold is on "<path>.blocco" beside it, which the rename does not replace.
class BloccoAccanto {
public:
    explicit BloccoAccanto(const QString &path);
    ~BloccoAccanto();
    BloccoAccanto(const BloccoAccanto &) = delete;
    BloccoAccanto &operator=(const BloccoAccanto &) = delete;

private:
    std::unique_ptr<RandomAccessFile> m_file;
};
