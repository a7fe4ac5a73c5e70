#include "common/storage/FileIntero.h"
#include "common/storage/Blocco.h"

#include "platform/system/FileIo.h"

#include <cerrno>

#include <QFile>
#include <filesystem>
#include <system_error>

namespace {

// Writes dati as the whole file under its hold: into "<path>.nuovo", on disk,
// then renamed over it, so a failure leaves the old file. Only the holder writes
// the temporary file, so it has one name: where files cannot be removed, a
// failed write leaves that one, and the next write uses it again.
void Sostituisci(const QString &path, const QByteArray &dati)
{
    const QString nuovo = path + QStringLiteral(".nuovo");
    int errore = 0;
    {
        RandomAccessFile f(nuovo);
        if (!(f.Open() && f.Resize(0) && f.WriteAt(0, dati.constData(), dati.size()) == dati.size() && f.Sync()))
            errore = f.Errore() ? f.Errore() : EIO;
    }
    if (!errore) {
        if (QFile::exists(path))
            QFile::setPermissions(nuovo, QFile::permissions(path));
        std::error_code e;
        std::filesystem::rename(QFile::encodeName(nuovo).toStdString(), QFile::encodeName(path).toStdString(), e);
        if (!e)
            return;
        errore = e.value();
    }
    RemoveFile(nuovo);
    ScritturaFallita("cannot write " + path.toStdString(), errore);
}

} // namespace

std::optional<QByteArray> ContenutoFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return b;
}

QByteArray LeggiFileIntero(const QString &path, bool crea)
{
    if (!PercorsoScelto(path))
        return {};
    if (!QFile::exists(path)) {
        if (crea && !RandomAccessFile(path).Open())
            throw EInOutError("cannot create " + path.toStdString());
        return {};
    }
    std::optional<QByteArray> tutto = ContenutoFile(path);
    if (!tutto)
        throw EInOutError("cannot read " + path.toStdString());
    return *std::move(tutto);
}

bool CambiaFileIntero(const QString &path, const std::function<bool(QByteArray &)> &cambia,
                      const std::function<void(const QByteArray &)> &scritto)
{
    const BloccoAccanto blocco(path);
    // Read again: another workstation may have changed it meanwhile.
    QByteArray contenuto = LeggiFileIntero(path);
    if (!cambia(contenuto))
        return false;
    Sostituisci(path, contenuto);
    if (scritto)
        scritto(contenuto);
    return true;
}

void ScriviFileIntero(const QString &path, const QByteArray &dati)
{
    const BloccoAccanto blocco(path);
    Sostituisci(path, dati);
}

void SostituisciTenuto(const QString &path, const QByteArray &dati) { Sostituisci(path, dati); }

QString ConservaCopia(const QString &path, const std::optional<QByteArray> &dati)
{
    if (!dati) {
        const std::optional<QByteArray> ora = ContenutoFile(path);
        return ora ? ConservaCopia(path, ora) : QString();
    }
    for (int n = 1; n <= 1000; ++n) {
        const QString copia = path + QStringLiteral(".danneggiato") + (n > 1 ? QString::number(n) : QString());
        if (QFile::exists(copia)) {
            if (ContenutoFile(copia) == dati)
                return copia;
            continue;
        }
        return WriteFileAtomic(copia, *dati) ? copia : QString();
    }
    return {};
}
