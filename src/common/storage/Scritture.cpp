#include "common/storage/Scritture.h"

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace {

// A note of a write: the record it wrote, where it found the archive and
// where it left it.
struct Nota {
    qint64 scheda = 0;
    StatoFile trovato, lasciato;
};

// The fields of a note in the order they lie in the log, eight bytes each,
// little-endian: the one place that says it, for writing and reading alike.
template <class N, class F> constexpr void PerCampo(N &nota, F &&campo)
{
    campo(nota.scheda);
    for (auto *s : {&nota.trovato, &nota.lasciato}) {
        campo(s->dimensione);
        campo(s->modificato);
        campo(s->cambiato);
    }
}

constexpr int kNota = [] {
    Nota n;
    int byte = 0;
    PerCampo(n, [&](qint64 &) { byte += 8; });
    return byte;
}();

// The header names the layout of the notes that follow it by their size: a
// layout that changes changes the header. A log whose header is another one
// (an earlier or later layout, or none) is never read as a chain nor written.
constexpr std::array<char, 16> kTestata = [] {
    static_assert(kNota < 100);
    constexpr std::string_view nome = "Trivanta note ";
    std::array<char, 16> t{};
    std::copy(nome.begin(), nome.end(), t.begin());
    t[14] = char('0' + kNota / 10);
    t[15] = char('0' + kNota % 10);
    return t;
}();
constexpr qint64 kInizio = qint64(kTestata.size());

void Scrivi(char *p, const Nota &nota)
{
    PerCampo(nota, [&](qint64 v) {
        qToLittleEndian<qint64>(v, p);
        p += 8;
    });
}

Nota Leggi(const char *p)
{
    Nota nota;
    PerCampo(nota, [&](qint64 &v) {
        v = qFromLittleEndian<qint64>(p);
        p += 8;
    });
    return nota;
}

// What a log's header is: this layout's; none yet, or its start only (a log
// whose start was cut short); another (a layout of another version of the
// program, or garbled); or it could not be read.
enum class Testata { Nostra, Iniziata, Altra, Illeggibile };

// The header of a log of byte bytes, in one read across the share.
Testata Esamina(const RandomAccessFile &log, qint64 byte)
{
    const qint64 n = std::min(byte, kInizio);
    std::array<char, kTestata.size()> t{};
    if (n > 0) {
        if (log.ReadAt(0, t.data(), n) != n)
            return Testata::Illeggibile;
        ThrottleRead(n);
    }
    if (!std::equal(t.begin(), t.begin() + n, kTestata.begin()))
        return Testata::Altra;
    return n == kInizio ? Testata::Nostra : Testata::Iniziata;
}

// A last change with no part below the second: the disk keeps whole seconds
// (or two, as FAT does).
bool AlSecondo(const StatoFile &s) { return s.modificato % 1000000000 == 0; }

// The records the notes da to a of the log name, when they lead the archive
// from where it stood at da to where it stands at a; one read of the notes.
std::optional<std::set<int>> Segui(const RandomAccessFile &log, const PuntoArchivio &da, const PuntoArchivio &a)
{
    const qint64 byte = qint64(a.scritture - da.scritture) * kNota;
    QByteArray note(byte, '\0');
    if (log.ReadAt(kInizio + qint64(da.scritture) * kNota, note.data(), byte) != byte)
        return std::nullopt;
    ThrottleRead(byte);
    std::set<int> schede;
    StatoFile s = da.stato;
    for (qint64 i = 0; i < byte; i += kNota) {
        const Nota nota = Leggi(note.constData() + i);
        if (nota.trovato != s || nota.scheda < 1 || nota.scheda > std::numeric_limits<int>::max())
            return std::nullopt;
        s = nota.lasciato;
        schede.insert(int(nota.scheda));
    }
    if (s != a.stato)
        return std::nullopt;
    return schede;
}

std::function<void(const QString &, LogNonScritto)> avvisoScritture;

} // namespace

QString LogScritture(const QString &archivio) { return archivio + QStringLiteral(".giornale"); }

bool TempiAlSecondo(const PuntoArchivio &p) { return AlSecondo(p.stato); }

Sguardo Guarda(const QString &archivio, const PuntoArchivio *da, bool tenuto)
{
    Sguardo g;
    {
        RandomAccessFile a(archivio);
        if (a.OpenForReading())
            g.punto.stato = a.Stato();
    }
    if (g.punto.stato.dimensione < 0)
        return g;
    // A log that cannot be started leaves every reading a whole one; one this
    // workstation may only read still tells the writes of the others.
    RandomAccessFile log(LogScritture(archivio));
    if (!(tenuto && log.Open()) && !log.OpenForReading())
        return g;
    const qint64 byte = log.Size();
    if (byte < 0)
        return g;
    if (byte < kInizio) {
        // None yet, or cut while it was being started: started (again) when
        // held; anything else is another layout's.
        const Testata t = Esamina(log, byte);
        if (t == Testata::Iniziata && tenuto && log.WriteAt(0, kTestata.data(), kInizio) == kInizio)
            g.punto.scritture = 0;
        g.altroFormato = t == Testata::Altra;
        return g;
    }
    const int note = int((byte - kInizio) / kNota);
    g.punto.scritture = note;
    // Notes can tell writes apart only where the archive's times keep a part
    // of a second: two writes of one second leave the same time.
    const bool daSeguire = da && da->stato.dimensione >= 0 && da->scritture >= 0 && !AlSecondo(da->stato)
                           && !AlSecondo(g.punto.stato);
    // A log lost or cut since no longer holds every write.
    if (daSeguire && note == da->scritture && da->stato == g.punto.stato) {
        // Nothing written since, nor changed by other means: the log need not be read.
        g.scritte = std::set<int>{};
        return g;
    }
    // The header is read where it matters: with the notes it comes before,
    // and ahead of a whole reading, which one of another layout brings about.
    if (AlSecondo(g.punto.stato))
        return g;
    const Testata t = Esamina(log, byte);
    if (t != Testata::Nostra) {
        g.punto.scritture = -1;
        g.altroFormato = t == Testata::Altra;
        return g;
    }
    if (daSeguire && note > da->scritture)
        g.scritte = Segui(log, *da, g.punto);
    return g;
}

std::optional<LogNonScritto> AnnotaScrittura(const RandomAccessFile &f, const QString &archivio,
                                             const StatoFile &trovato, int scheda)
{
    const QString percorso = LogScritture(archivio);
    if (!QFileInfo::exists(percorso))
        return std::nullopt;
    // The write is done: a note that cannot be written only makes the next
    // reading a whole one, so it is not an error.
    const StatoFile lasciato = f.Stato();
    if (trovato.dimensione < 0 || lasciato.dimensione < 0)
        return std::nullopt;
    RandomAccessFile log(percorso);
    if (!log.Open())
        return LogNonScritto::NonScrivibile;
    const qint64 byte = log.Size();
    if (byte < 0)
        return LogNonScritto::NonScrivibile;
    // A log of another layout is not this program's to write: its readers
    // find the write unnoted and read everything. One whose start was cut
    // short is started again by the next reading.
    switch (Esamina(log, byte)) {
    case Testata::Nostra:
        break;
    case Testata::Altra:
        return LogNonScritto::AltroFormato;
    case Testata::Iniziata:
    case Testata::Illeggibile:
        return std::nullopt;
    }
    std::array<char, kNota> nota;
    Scrivi(nota.data(), {scheda, trovato, lasciato});
    const qint64 dove = kInizio + (byte - kInizio) / kNota * kNota;
    if (log.WriteAt(dove, nota.data(), kNota) != kNota)
        return LogNonScritto::NonScrivibile;
    return std::nullopt;
}

void SetAvvisoScritture(std::function<void(const QString &, LogNonScritto)> avviso)
{
    avvisoScritture = std::move(avviso);
}

void AvvisaLogNonScritto(const QString &archivio, LogNonScritto perche)
{
    if (avvisoScritture)
        avvisoScritture(LogScritture(archivio), perche);
}
