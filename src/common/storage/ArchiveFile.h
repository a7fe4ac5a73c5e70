#pragma once
// A file of fixed-size records without header: the record archive discipline
// of Blocco.h. Record n (1-based) lies at (n - 1) x size. Every operation opens
// the file (creating it empty when it does not exist) and closes it again. A
// trailing partial record is not counted and is overwritten by the next
// append. A failure throws EInOutError (EArchivioInUso, EDiscoPieno) and
// leaves the file as it was. Every write is noted in the archive's log of
// writes, when it has one (Scritture.h). A path that names no file (PercorsoScelto) reads
// as an empty archive that nothing creates.
#include "common/storage/Blocco.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class RandomAccessFile;

class ArchiveFile {
public:
    ArchiveFile(const QString &path, int recordSize);

    const QString &Path() const { return m_path; }

    int Count() const;
    QByteArray Read(int n) const;
    // Records n to n + count - 1, in one read.
    QByteArray Read(int n, int count) const;
    std::vector<QByteArray> ReadAll() const;
    // Writes record n over the old one. Its old bytes are kept in a rollback
    // file beside the archive until the new ones are on disk: a write that
    // fails and cannot be undone at once is undone by the next opening.
    void Overwrite(int n, const QByteArray &record) const;
    // Reads record n, lets cambia change it and writes it back, with no other
    // workstation's write in between; cambia returns false to write nothing.
    // Returns the record as read or as written.
    QByteArray Modify(int n, const std::function<bool(QByteArray &record)> &cambia) const;
    // Holds the archive while mentre runs, so that no other workstation writes
    // it in between, waiting for another's hold as attesa says: false, and
    // nothing run, when another workstation still holds it then.
    [[nodiscard]] bool Tenendo(const std::function<void()> &mentre, Attesa attesa) const;
    // Appends after the last whole record and returns the number it was written
    // at; appends of other processes on the same file wait for it. When given,
    // consenti runs first, with the archive held: false appends nothing and
    // returns 0.
    int Append(const QByteArray &record, const std::function<bool()> &consenti = {}) const;
    // Runs once, when the next overwrite holds its archive, before it reads
    // or changes anything (tests only: another workstation's save held up
    // with the archive held).
    static void SetTenendoPerScrivere(std::function<void()> f);

private:
    // Opens and holds the archive while mentre runs with the handle; false
    // when another workstation still holds it after attesa.
    bool tenendo(Attesa attesa, const std::function<void(const RandomAccessFile &)> &mentre) const;
    // The same for a write, which waits the lock wait: EArchivioInUso then.
    void tenendo(const std::function<void(const RandomAccessFile &)> &mentre) const;

    QString m_path;
    int m_size;
};
