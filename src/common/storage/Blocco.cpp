/*
 * Takes the holds on files by trying the system lock again and again until it is free or the wait
 * is over, and turns failures into the storage exceptions. Archives call ProvaBloccaFile on their
 * own handle, while BloccoAccanto holds a separate file beside the one it protects. The length of
 * the wait and the callbacks are shared by the whole process.
 */
#include "common/storage/Blocco.h"

#include "platform/system/FileIo.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <atomic>
#include <cerrno>

namespace {
// The longest a hold waits for another workstation's.
std::atomic<int> attesaBlocco{kAttesaBlocco};
std::function<std::shared_ptr<void>()> mostraAttesa;
std::function<void(const QString &)> primaDiTenere;
} // namespace

void ScritturaFallita(const std::string &cosa, int errore)
{
    if (errore == ENOSPC || errore == EDQUOT)
        throw EDiscoPieno("disk full: " + cosa);
    throw EInOutError(cosa);
}

bool PercorsoScelto(const QString &path) { return QDir::isAbsolutePath(path); }

void SetLockWait(int milliseconds) { attesaBlocco = milliseconds; }

void SetAttesaBlocco(std::function<std::shared_ptr<void>()> mostra) { mostraAttesa = std::move(mostra); }

EArchivioInUso InUso(const QString &path, EArchivioInUso::Operazione durante)
{
    return EArchivioInUso("held by another workstation: " + path.toStdString(), durante);
}

// The marker is resolved at each call, so an Attesa made before SetLockWait still follows the new
// value.
qint64 Attesa::Millisecondi() const { return m_ms == kDelBlocco ? attesaBlocco.load() : m_ms; }

bool ProvaBloccaFile(const RandomAccessFile &f, const QString &path, Attesa attesa)
{
    // The first try comes before any wait: a free file is taken without showing anything, and a
    // wait of 0 means just this try.
    RandomAccessFile::LockResult r = f.TryLock();
    const qint64 ms = attesa.Millisecondi();
    if (r == RandomAccessFile::LockResult::Busy && ms > 0) {
        // Kept in a local so that what is shown ends with this block.
        const std::shared_ptr<void> mostrata = mostraAttesa ? mostraAttesa() : nullptr;
        QDeadlineTimer fine(ms);
        while (r == RandomAccessFile::LockResult::Busy && !fine.hasExpired()) {
            QThread::msleep(10);
            // A try follows each sleep, even one that outlasts the deadline. A result other than
            // Busy ends the loop at once.
            r = f.TryLock();
        }
    }
    if (r == RandomAccessFile::LockResult::Busy)
        return false;
    if (r != RandomAccessFile::LockResult::Taken)
        throw EInOutError("cannot lock " + path.toStdString());
    return true;
}

void BloccaFile(const RandomAccessFile &f, const QString &path)
{
    if (!ProvaBloccaFile(f, path, Attesa::DelBlocco()))
        throw InUso(path);
}

BloccoAccanto::BloccoAccanto(const QString &path)
    : m_file(std::make_unique<RandomAccessFile>(BloccoAccanto::File(path)))
{
    // Refused before Open, so a relative path leaves no hold file in the working folder.
    if (!PercorsoScelto(path))
        throw EInOutError("no file chosen: " + path.toStdString());
    if (!m_file->Open())
        throw EInOutError("cannot open the lock of " + path.toStdString());
    if (primaDiTenere)
        primaDiTenere(path);
    BloccaFile(*m_file, path);
}

// Defined here, where RandomAccessFile is a complete type, as unique_ptr needs to delete it;
// closing the handle ends the hold.
BloccoAccanto::~BloccoAccanto() = default;

QString BloccoAccanto::File(const QString &path) { return path + QStringLiteral(".blocco"); }

void BloccoAccanto::SetPrimaDiTenere(std::function<void(const QString &)> f) { primaDiTenere = std::move(f); }
