#include "common/storage/FileIntero.h"
#include "common/storage/Blocco.h"

#include "platform/FileIo.h"

#include <QFile>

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

bool CambiaFileIntero(const QString &path, const std::function<bool(QByteArray &)> &cambia)
{
    const BloccoAccanto blocco(path);
    // Read again: another workstation may have changed it meanwhile.
    QByteArray contenuto = LeggiFileIntero(path);
    if (!cambia(contenuto))
        return false;
    int errore = 0;
    if (!WriteFileAtomic(path, contenuto, &errore))
        ScritturaFallita("cannot write " + path.toStdString(), errore);
    return true;
}

void ScriviFileIntero(const QString &path, const QByteArray &dati)
{
    const BloccoAccanto blocco(path);
    int errore = 0;
    if (!WriteFileAtomic(path, dati, &errore))
        ScritturaFallita("cannot write " + path.toStdString(), errore);
}

QString ConservaCopia(const QString &path)
{
    const std::optional<QByteArray> dati = ContenutoFile(path);
    if (!dati)
        return {};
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
