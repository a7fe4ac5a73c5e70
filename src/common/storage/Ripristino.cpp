#include "common/storage/Ripristino.h"
#include "common/storage/Blocco.h"
#include "common/storage/FileIntero.h"

#include "platform/FileIo.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::function<void(const Ripristinato &)> avvisoRipristino;

QString FileRipristino(const QString &archivio) { return archivio + QStringLiteral(".ripristino"); }
constexpr char kFirma[8] = {'T', 'R', 'V', 'R', 'I', 'P', '1', '\n'};
constexpr int kHash = 20;

QByteArray Ripristino(int n, const QByteArray &vecchio)
{
    QByteArray b(kFirma, sizeof kFirma);
    const qint32 testa[2] = {qToLittleEndian(qint32(n)), qToLittleEndian(qint32(vecchio.size()))};
    b.append(reinterpret_cast<const char *>(testa), sizeof testa);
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
    int n = 0; // the record it names; 0 when unknown
    QByteArray vecchio;
};

// schede: the records the archive holds; a file naming another is damaged.
LettoRipristino LeggiRipristino(const QByteArray &b, int size, qint64 schede)
{
    const int testa = int(sizeof kFirma) + 8;
    if (b.isEmpty())
        return {LettoRipristino::Vuoto, 0, {}};
    if (b.size() != testa + size + kHash)
        return {LettoRipristino::Tagliato, 0, {}};
    qint32 numero, dimensione;
    memcpy(&numero, b.constData() + sizeof kFirma, 4);
    memcpy(&dimensione, b.constData() + sizeof kFirma + 4, 4);
    const qint32 letto = qFromLittleEndian(numero);
    // Damaged bytes of the number may name a record the archive does not have.
    const int n = letto >= 1 && letto <= schede ? int(letto) : 0;
    if (!b.startsWith(QByteArrayView(kFirma, sizeof kFirma)) || qFromLittleEndian(dimensione) != size
        || QCryptographicHash::hash(b.first(testa + size), QCryptographicHash::Sha1) != b.last(kHash) || n < 1)
        return {LettoRipristino::Danneggiato, n, {}};
    return {LettoRipristino::Valido, n, b.sliced(testa, size)};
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
}

bool ChiudiRipristino(const QString &archivio) { return Chiudi(FileRipristino(archivio)); }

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
    try {
        BloccaFile(f, archivio);
    } catch (const EArchivioInUso &e) {
        throw EArchivioInUso(e.what(), EArchivioInUso::Lettura);
    }
    try {
        RipristinaSottoBlocco(f, archivio, size);
    } catch (const EDiscoPieno &e) {
        throw EDiscoPieno(e.what(), EArchivioInUso::Lettura);
    }
}
