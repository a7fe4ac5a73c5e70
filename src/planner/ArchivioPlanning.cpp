#include "planner/ArchivioPlanning.h"
#include "common/Archive.h"
#include "common/FileDanneggiato.h"
#include "platform/FileIo.h"

#include <QFile>

DEFINE_RECORD_FIELDS(TRecPlanning, TRECPLANNING_FIELDS)

namespace {

QByteArray LeggiTutto(const QString &path)
{
    std::optional<QByteArray> tutto = ContenutoFile(path);
    if (!tutto)
        throw EInOutError("cannot read " + path.toStdString());
    return *std::move(tutto);
}

} // namespace

EsitoPlanning LeggiPlanning(const QString &path, TRecPlanning &r)
{
    const Archive<TRecPlanning> archivio(path);
    if (archivio.Count() >= 1) {
        r = archivio.Read(1);
        return EsitoPlanning::Intero;
    }
    const QByteArray parte = LeggiTutto(path);
    if (parte.isEmpty())
        return EsitoPlanning::Vuoto;
    r = RecordTroncato<TRecPlanning>(parte);
    return EsitoPlanning::Troncato;
}

void ScriviPlanning(const QString &path, const TRecPlanning &r)
{
    const QByteArray resto = QFile::exists(path) ? LeggiTutto(path).mid(qsizetype(sizeof(TRecPlanning))) : QByteArray();
    const QByteArray dati = BytesOf(r).toByteArray() + resto;
    if (!WriteFileAtomic(path, dati))
        throw EInOutError("write failed " + path.toStdString());
}
