#include "common/storage/Scritture.h"

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <limits>

namespace {

// The header names the layout of the notes that follow it: a log whose header
// is another one (a later layout, or none) is never read as a chain nor written.
// A layout of notes that changes gets a new header.
constexpr std::array<char, 16> kTestata = {'T', 'r', 'i', 'v', 'a', 'n', 't', 'a', ' ', 'n', 'o', 't', 'e', ' ', '4', '0'};
constexpr qint64 kInizio = qint64(kTestata.size());
// A note: the record written, size and last change found, size and last
// change left, eight bytes each.
constexpr int kNota = 40;

std::function<void(const QString &)> avvisoScritture;

QString FileLog(const QString &archivio) { return archivio + QStringLiteral(".giornale"); }

// The notes a log of this layout holds; -1 for a log of another layout or of
// none (cut within its header).
int Note(const RandomAccessFile &log)
{
    const qint64 byte = log.Size();
    std::array<char, kTestata.size()> testata{};
    if (byte < kInizio || log.ReadAt(0, testata.data(), kInizio) != kInizio || testata != kTestata)
        return -1;
    return int((byte - kInizio) / kNota);
}

// Starts a log with the archive held: its header written in a missing file or
// in one cut while it was being started (what there is of it, its start); a
// file with anything else in it is left as it is.
bool Avvia(const RandomAccessFile &log)
{
    const qint64 byte = log.Size();
    if (byte < 0 || byte >= kInizio)
        return false;
    std::array<char, kTestata.size()> testata{};
    if (log.ReadAt(0, testata.data(), byte) != byte
        || !std::equal(testata.begin(), testata.begin() + byte, kTestata.begin()))
        return false;
    return log.WriteAt(0, kTestata.data(), kInizio) == kInizio;
}

StatoFile Leggi(const char *p)
{
    return {qFromLittleEndian<qint64>(p), qFromLittleEndian<qint64>(p + 8)};
}

void Scrivi(char *p, const StatoFile &s)
{
    qToLittleEndian<qint64>(s.dimensione, p);
    qToLittleEndian<qint64>(s.modificato, p + 8);
}

// A last change with no part below the second: the disk keeps whole seconds
// (or two, as FAT does).
bool AlSecondo(const StatoFile &s) { return s.modificato % 1000000000 == 0; }

PuntoArchivio Punto(const QString &archivio, bool avviaLog)
{
    PuntoArchivio p;
    RandomAccessFile a(archivio);
    if (a.OpenForReading())
        p.stato = a.Stato();
    // A log that cannot be started leaves every reading a whole one; one this
    // workstation may only read still tells the writes of the others.
    RandomAccessFile log(FileLog(archivio));
    if (p.stato.dimensione < 0)
        return p;
    if (avviaLog && log.Open()) {
        p.scritture = Note(log);
        if (p.scritture < 0 && Avvia(log))
            p.scritture = 0;
    } else if (log.OpenForReading()) {
        p.scritture = Note(log);
    }
    return p;
}

} // namespace

QString LogScritture(const QString &archivio) { return FileLog(archivio); }

bool TempiAlSecondo(const PuntoArchivio &p) { return AlSecondo(p.stato); }

PuntoArchivio PuntoSenzaTenere(const QString &archivio) { return Punto(archivio, false); }

PuntoArchivio PuntoAttuale(const QString &archivio) { return Punto(archivio, true); }

std::optional<std::set<int>> SchedeScritte(const QString &archivio, const PuntoArchivio &da, const PuntoArchivio &a)
{
    if (da.stato.dimensione < 0 || a.stato.dimensione < 0 || AlSecondo(da.stato) || AlSecondo(a.stato))
        return std::nullopt;
    // A log lost or cut since no longer holds every write.
    if (da.scritture < 0 || a.scritture < da.scritture)
        return std::nullopt;
    std::set<int> schede;
    StatoFile s = da.stato;
    if (a.scritture > da.scritture) {
        RandomAccessFile log(FileLog(archivio));
        const qint64 byte = qint64(a.scritture - da.scritture) * kNota;
        QByteArray note(byte, '\0');
        // The log read now is still of this layout: one replaced since by
        // another's holds no chain.
        if (!log.OpenForReading() || Note(log) < a.scritture
            || log.ReadAt(kInizio + qint64(da.scritture) * kNota, note.data(), byte) != byte)
            return std::nullopt;
        for (qint64 i = 0; i < byte; i += kNota) {
            const char *nota = note.constData() + i;
            const qint64 scheda = qFromLittleEndian<qint64>(nota);
            if (Leggi(nota + 8) != s || scheda < 1 || scheda > std::numeric_limits<int>::max())
                return std::nullopt;
            s = Leggi(nota + 24);
            schede.insert(int(scheda));
        }
    }
    if (s != a.stato)
        return std::nullopt;
    return schede;
}

bool AnnotaScrittura(const RandomAccessFile &f, const QString &archivio, const StatoFile &trovato, int scheda)
{
    const QString percorso = FileLog(archivio);
    if (!QFileInfo::exists(percorso))
        return true;
    // The write is done: a note that cannot be written only makes the next
    // reading a whole one, so it is not an error.
    const StatoFile lasciato = f.Stato();
    if (trovato.dimensione < 0 || lasciato.dimensione < 0)
        return true;
    std::array<char, kNota> nota;
    qToLittleEndian<qint64>(scheda, nota.data());
    Scrivi(nota.data() + 8, trovato);
    Scrivi(nota.data() + 24, lasciato);
    RandomAccessFile log(percorso);
    if (!log.Open())
        return false;
    // A log of another layout is not this program's to write: its readers
    // find the write unnoted and read everything.
    const int note = Note(log);
    if (note < 0)
        return log.Size() >= 0;
    return log.WriteAt(kInizio + qint64(note) * kNota, nota.data(), kNota) == kNota;
}

void SetAvvisoScritture(std::function<void(const QString &)> avviso) { avvisoScritture = std::move(avviso); }

void AvvisaScritturaNonAnnotata(const QString &archivio)
{
    if (avvisoScritture)
        avvisoScritture(FileLog(archivio));
}
