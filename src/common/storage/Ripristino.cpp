#include "common/storage/Ripristino.h"
#include "common/storage/Blocco.h"
#include "common/storage/FileIntero.h"

#include "platform/system/FileIo.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::function<void(const Ripristinato &)> avvisoRipristino;
std::function<void(bool)> ripristinoSulDisco;
// The LetturaSenzaAttesa alive on this thread.
thread_local int lettureSenzaAttesa = 0;

QString FileRipristino(const QString &archivio) { return archivio + QStringLiteral(".ripristino"); }
// The layout written now, and the earlier one still read: the same length, the
// record size in place of the number's own check.
constexpr char kFirma[8] = {'T', 'R', 'V', 'R', 'I', 'P', '2', '\n'};
constexpr char kFirmaPrecedente[8] = {'T', 'R', 'V', 'R', 'I', 'P', '1', '\n'};
constexpr int kTesta = int(sizeof kFirma) + 8;
constexpr int kHash = 20;

QByteArray Intero32(qint32 v)
{
    const qint32 le = qToLittleEndian(v);
    return QByteArray(reinterpret_cast<const char *>(&le), 4);
}

// The check of the record number alone, so that a file whose other bytes are
// damaged can still name its record, and one whose number is damaged names none.
QByteArray ControlloNumero(qint32 n, int size)
{
    return QCryptographicHash::hash(Intero32(n) + Intero32(size), QCryptographicHash::Sha1).first(4);
}

QByteArray Ripristino(int n, const QByteArray &vecchio)
{
    QByteArray b(kFirma, sizeof kFirma);
    b.append(Intero32(n));
    b.append(ControlloNumero(n, int(vecchio.size())));
    b.append(vecchio);
    b.append(QCryptographicHash::hash(b, QCryptographicHash::Sha1));
    return b;
}

// What a rollback file holds.
struct LettoRipristino {
    enum Stato {
        Vuoto,       // emptied once its write was whole: nothing to play back
        Tagliato,    // cut before the overwrite began
        Danneggiato, // whole length, but its check fails
        Valido,
    } stato;
    int n = 0; // the record it names; 0 when unknown or not to be trusted
    QByteArray vecchio;
};

// schede: the records the archive holds; a file naming another is damaged.
LettoRipristino LeggiRipristino(const QByteArray &b, int size, qint64 schede)
{
    if (b.isEmpty())
        return {LettoRipristino::Vuoto, 0, {}};
    if (b.size() != kTesta + size + kHash)
        return {LettoRipristino::Tagliato, 0, {}};
    qint32 numero;
    memcpy(&numero, b.constData() + sizeof kFirma, 4);
    const qint32 letto = qFromLittleEndian(numero);
    const QByteArray secondo = b.sliced(sizeof kFirma + 4, 4);
    const bool intero = QCryptographicHash::hash(b.first(kTesta + size), QCryptographicHash::Sha1) == b.last(kHash);
    const auto firma = [&b](const char (&f)[8]) { return b.startsWith(QByteArrayView(f, sizeof f)); };
    // A number is taken as given only where a check covers it: its own check, or
    // the whole file's in the earlier layout.
    const bool numeroCerto = secondo == ControlloNumero(letto, size)
                             || (firma(kFirmaPrecedente) && secondo == Intero32(size) && intero);
    const int n = numeroCerto && letto >= 1 && letto <= schede ? int(letto) : 0;
    const bool valido = (firma(kFirma) || firma(kFirmaPrecedente)) && intero && n > 0;
    if (!valido)
        return {LettoRipristino::Danneggiato, n, {}};
    return {LettoRipristino::Valido, n, b.sliced(kTesta, size)};
}

// Removes a rollback file or, where that is refused, empties it in place.
bool Chiudi(const QString &file)
{
    if (RemoveFile(file))
        return true;
    RandomAccessFile r(file);
    return r.Open() && r.Resize(0) && r.Sync();
}

} // namespace

void SetAvvisoRipristino(std::function<void(const Ripristinato &)> avviso) { avvisoRipristino = std::move(avviso); }

void SetRipristinoSulDisco(std::function<void(bool)> f) { ripristinoSulDisco = std::move(f); }

LetturaSenzaAttesa::LetturaSenzaAttesa() { ++lettureSenzaAttesa; }

LetturaSenzaAttesa::~LetturaSenzaAttesa() { --lettureSenzaAttesa; }

void ScriviRipristino(const QString &archivio, int n, const QByteArray &vecchio)
{
    const QString file = FileRipristino(archivio);
    const QByteArray ripristino = Ripristino(n, vecchio);
    RandomAccessFile r(file);
    const bool scritto = r.Open() && r.Resize(0)
        && r.WriteAt(0, ripristino.constData(), ripristino.size()) == ripristino.size() && r.Sync();
    if (!scritto) {
        const int errore = r.Errore();
        Chiudi(file);
        ScritturaFallita("cannot write " + file.toStdString(), errore);
    }
    if (ripristinoSulDisco)
        ripristinoSulDisco(false);
}

bool ChiudiRipristino(const QString &archivio)
{
    if (ripristinoSulDisco)
        ripristinoSulDisco(true);
    return Chiudi(FileRipristino(archivio));
}

void RipristinaSottoBlocco(const RandomAccessFile &f, const QString &archivio, int size)
{
    const QString file = FileRipristino(archivio);
    QFile r(file);
    if (!r.exists())
        return;
    if (!r.open(QIODevice::ReadOnly))
        throw EInOutError("cannot read " + file.toStdString());
    const QByteArray b = r.readAll();
    if (r.error() != QFileDevice::NoError)
        throw EInOutError("cannot read " + file.toStdString());
    r.close();
    const qint64 dimensioneArchivio = f.Size();
    if (dimensioneArchivio < 0)
        throw EInOutError("cannot read " + archivio.toStdString());
    const LettoRipristino letto = LeggiRipristino(b, size, dimensioneArchivio / size);
    if (letto.stato == LettoRipristino::Vuoto) {
        RemoveFile(file); // harmless where it cannot be removed
        return;
    }
    Ripristinato esito{archivio, letto.n, {}};
    if (letto.stato == LettoRipristino::Danneggiato) {
        esito.copia = ConservaCopia(file);
        if (esito.copia.isEmpty())
            throw EInOutError("cannot keep a copy of " + file.toStdString());
    } else if (letto.stato == LettoRipristino::Valido) {
        const qint64 at = qint64(letto.n - 1) * size;
        if (f.WriteAt(at, letto.vecchio.constData(), size) != size || !f.Sync())
            ScritturaFallita("cannot restore record " + std::to_string(letto.n) + " of " + archivio.toStdString(),
                             f.Errore());
    }
    if (!Chiudi(file))
        throw EInOutError("cannot remove " + file.toStdString());
    if (letto.stato != LettoRipristino::Tagliato && avvisoRipristino)
        avvisoRipristino(esito);
}

void RipristinaSeLasciato(const QString &archivio, int size)
{
    // An empty one is nothing to play back; a missing one reads as empty.
    if (QFileInfo(FileRipristino(archivio)).size() <= 0)
        return;
    RandomAccessFile f(archivio);
    if (!f.Open())
        throw EInOutError("cannot open for writing " + archivio.toStdString());
    const bool senzaAttesa = lettureSenzaAttesa > 0;
    if (!ProvaBloccaFile(f, archivio, senzaAttesa ? Attesa::Nessuna() : Attesa::DelBlocco())) {
        // Another workstation's change under way is left to it.
        if (senzaAttesa)
            return;
        throw InUso(archivio, EArchivioInUso::Lettura);
    }
    try {
        RipristinaSottoBlocco(f, archivio, size);
    } catch (const EDiscoPieno &e) {
        throw EDiscoPieno(e.what(), EArchivioInUso::Lettura);
    }
}
