#pragma once
// The archive of a record type over its file (common/storage/ArchiveFile.h),
// and the scans that read a whole archive. The messages of its errors are in
// common/messages/ErroriFile.h.
#include "common/storage/Record.h"
#include "common/storage/ArchiveFile.h"

#include <QByteArray>
#include <functional>
#include <QString>
#include <vector>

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
// time; a missing archive is created empty, a path that names none (PercorsoScelto) read as empty. Throws EInOutError.
void ScorriArchivio(const QString &path, int recordSize,
                    const std::function<void(const char *record, int numero)> &ciascuno);
// The same for a reading of everything: on a network file system from the
// first read, on a local disk from a read that waits for it on, and from the
// start once the program has read so, its blocks are of a few megabytes, in
// the one block the program keeps for such reads (BloccoLetturaLenta), so
// that it takes few reads; where the reads are quick it reads as
// ScorriArchivio does. Not for searches, whose records are looked at while
// their block stays in the processor's cache.
void ScorriArchivioPerIntero(const QString &path, int recordSize,
                             const std::function<void(const char *record, int numero)> &ciascuno);
// The same in parti stretches of consecutive records, read at once by the
// threads that share work (InParallelo), the calling one among them:
// ciascuno(parte, record, numero) runs on the thread that reads its stretch,
// and then finito(parte), when given. The first error of a stretch is thrown
// once every stretch has ended. contati(records), when given, is told first,
// on the calling thread, how many records the stretches share: stretch parte
// starts after record InizioTratto(records, parte, parti).
void ScorriArchivioInParti(const QString &path, int recordSize, int parti,
                           const std::function<void(int parte, const char *record, int numero)> &ciascuno,
                           const std::function<void(int parte)> &finito = {},
                           const std::function<void(int records)> &contati = {});
inline int InizioTratto(int records, int parte, int parti) { return int(qint64(records) * parte / parti); }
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
