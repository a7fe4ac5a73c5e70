#include "common/storage/Scritture.h"

#include <QFileInfo>
#include <QtEndian>
#include <array>

namespace {

// A note: size and last change found, size and last change left, eight bytes each.
constexpr int kNota = 32;

QString FileLog(const QString &archivio) { return archivio + QStringLiteral(".scritture"); }

StatoFile Leggi(const char *p)
{
    return {qFromLittleEndian<qint64>(p), qFromLittleEndian<qint64>(p + 8)};
}

void Scrivi(char *p, const StatoFile &s)
{
    qToLittleEndian<qint64>(s.dimensione, p);
    qToLittleEndian<qint64>(s.modificato, p + 8);
}

} // namespace

namespace {

PuntoArchivio Punto(const QString &archivio, bool avviaLog)
{
    PuntoArchivio p;
    RandomAccessFile a(archivio);
    if (a.OpenForReading())
        p.stato = a.Stato();
    // A log that cannot be started leaves every reading a whole one.
    RandomAccessFile log(FileLog(archivio));
    if (p.stato.dimensione >= 0 && (avviaLog ? log.Open() : log.OpenForReading()))
        if (const qint64 byte = log.Size(); byte >= 0)
            p.scritture = int(byte / kNota);
    return p;
}

} // namespace

PuntoArchivio PuntoSenzaTenere(const QString &archivio) { return Punto(archivio, false); }

PuntoArchivio PuntoAttuale(const QString &archivio) { return Punto(archivio, true); }

bool Spiegato(const QString &archivio, const PuntoArchivio &da, const PuntoArchivio &a)
{
    if (da.stato.dimensione < 0 || a.stato.dimensione < 0 || da.scritture < 0 || a.scritture < da.scritture)
        return false;
    StatoFile s = da.stato;
    if (a.scritture > da.scritture) {
        RandomAccessFile log(FileLog(archivio));
        const qint64 byte = qint64(a.scritture - da.scritture) * kNota;
        QByteArray note(byte, '\0');
        if (!log.OpenForReading() || log.ReadAt(qint64(da.scritture) * kNota, note.data(), byte) != byte)
            return false;
        for (qint64 i = 0; i < byte; i += kNota) {
            if (Leggi(note.constData() + i) != s)
                return false;
            s = Leggi(note.constData() + i + 16);
        }
    }
    return s == a.stato;
}

void AnnotaScrittura(const RandomAccessFile &f, const QString &archivio, const StatoFile &trovato)
{
    const QString percorso = FileLog(archivio);
    if (!QFileInfo::exists(percorso))
        return;
    // The write is done: a note that cannot be written only makes the next
    // reading a whole one, so it is not an error.
    const StatoFile lasciato = f.Stato();
    RandomAccessFile log(percorso);
    if (trovato.dimensione < 0 || lasciato.dimensione < 0 || !log.Open())
        return;
    const qint64 byte = log.Size();
    if (byte < 0)
        return;
    std::array<char, kNota> nota;
    Scrivi(nota.data(), trovato);
    Scrivi(nota.data() + 16, lasciato);
    log.WriteAt(byte / kNota * kNota, nota.data(), kNota);
}
