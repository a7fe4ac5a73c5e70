#pragma once
// The data folder is shared by several workstations. Each file the program
// keeps there is held in one of two ways:
// - a record archive (ArchiveFile.h) is held on the file itself, from its
//   reading to its writing, and written in place a record at a time; an
//   overwrite keeps the record's old bytes in a rollback file (Ripristino.h)
//   until the new ones are on disk, and a reading plays back one left behind.
//   The files beside it that its writes keep, the rollback file and the log
//   of writes (Scritture.h), are written under the archive's hold;
// - a whole file (FileIntero.h: the settings files, the planner years, the
//   logo) is held on "<file>.blocco" beside it, which a rename does not
//   replace, read again under that hold, changed and replaced whole by a
//   rename; a reading takes no hold, as it finds the old file or the new one.
//   A note a store keeps beside it is written under the same hold. The hold
//   file is never renamed or emptied by the hold; what it holds is its
//   owner's: a planner year keeps there the seal of its last store
//   (planner/GiornaleAnno.h).
// A hold waits for another workstation's at most the lock wait, then gives up.
// Storage words nothing for the user: it throws the errors below, and the
// messages unit (common/messages/ErroriFile.h) words them.
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another workstation held the file for longer than a write waits; a reading
// of an archive waits too where a change of another workstation may be half done.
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

// The error of a hold that another workstation kept longer than it waited.
EArchivioInUso InUso(const QString &path, EArchivioInUso::Operazione durante = EArchivioInUso::Scrittura);

// A write found the disk full, or the user's quota used up; also the write
// that a reading must make first (a change left half done to put back).
class EDiscoPieno : public EInOutError {
public:
    explicit EDiscoPieno(const std::string &what, EArchivioInUso::Operazione durante = EArchivioInUso::Scrittura)
        : EInOutError(what), m_durante(durante)
    {
    }
    EArchivioInUso::Operazione Durante() const { return m_durante; }

private:
    EArchivioInUso::Operazione m_durante;
};

// Throws the error of a failed write: EDiscoPieno when the system's error
// number errore is a full disk or quota, EInOutError otherwise.
[[noreturn]] void ScritturaFallita(const std::string &cosa, int errore);

// Whether a path names a file of the program: a relative one (a hidden label
// that still holds its placeholder instead of a chosen year's path) names
// none and never resolves against the working folder. Reading it finds
// nothing and creates nothing; a write to it fails.
bool PercorsoScelto(const QString &path);

// The longest a hold waits for another workstation's before it gives up,
// unless set otherwise (tests shorten it).
inline constexpr int kAttesaBlocco = 5000;
void SetLockWait(int milliseconds);

// What the user is shown while a hold waits for another workstation's: mostra
// is called on the waiting thread when the wait starts, and what it returns is
// kept until the wait ends. Nothing until the module windows' start-up sets the
// busy cursor.
void SetAttesaBlocco(std::function<std::shared_ptr<void>()> mostra);

// How long a hold waits for another workstation's before it gives up.
class Attesa {
public:
    // As long as every write waits: the lock wait, as set when the hold begins.
    static constexpr Attesa DelBlocco() { return Attesa(kDelBlocco); }
    // Not at all.
    static constexpr Attesa Nessuna() { return Attesa(0); }
    // At most the time given.
    static constexpr Attesa AlPiu(std::chrono::milliseconds tempo)
    {
        return Attesa(tempo.count() > 0 ? tempo.count() : 0);
    }
    // The milliseconds it stands for now.
    qint64 Millisecondi() const;

private:
    static constexpr qint64 kDelBlocco = -1;
    explicit constexpr Attesa(qint64 ms) : m_ms(ms) {}
    qint64 m_ms;
};

// Holds a file against the holds of other workstations, for as long as the
// handle f stays open, waiting for another's hold as attesa says (shown as
// SetAttesaBlocco says): false when another workstation still holds it then.
// EInOutError when the file cannot be held at all.
class RandomAccessFile;
[[nodiscard]] bool ProvaBloccaFile(const RandomAccessFile &f, const QString &path, Attesa attesa);
// The same waiting the lock wait; EArchivioInUso when another workstation
// still holds the file then.
void BloccaFile(const RandomAccessFile &f, const QString &path);

// Holds a whole file, replaced by a rename, for as long as it lives: the hold
// is on "<path>.blocco" beside it, whose content the hold leaves as it is.
class BloccoAccanto {
public:
    explicit BloccoAccanto(const QString &path);
    ~BloccoAccanto();
    // The hold file of path, "<path>.blocco".
    static QString File(const QString &path);
    // Runs with the path each time a hold is about to be taken (tests only:
    // another workstation's write just before it).
    static void SetPrimaDiTenere(std::function<void(const QString &path)> f);
    BloccoAccanto(const BloccoAccanto &) = delete;
    BloccoAccanto &operator=(const BloccoAccanto &) = delete;

private:
    std::unique_ptr<RandomAccessFile> m_file;
};
