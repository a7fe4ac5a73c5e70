#include "planner/ArchivioPlanning.h"
#include "common/Archive.h"
#include "platform/FileIo.h"

#include <QFile>

DEFINE_RECORD_FIELDS(TRecPlanning, TRECPLANNING_FIELDS)

bool LeggiPlanning(const QString &path, TRecPlanning &r)
{
    const Archive<TRecPlanning> archivio(path);
    if (archivio.Count() < 1)
        return false;
    r = archivio.Read(1);
    return true;
}

void ScriviPlanning(const QString &path, const TRecPlanning &r)
{
    QByteArray resto;
    QFile f(path);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            throw EInOutError("cannot open " + path.toStdString());
        const QByteArray tutto = f.readAll();
        if (f.error() != QFileDevice::NoError)
            throw EInOutError("read failed");
        resto = tutto.mid(qsizetype(sizeof(TRecPlanning)));
    }
    const QByteArray dati = BytesOf(r).toByteArray() + resto;
    if (!WriteFileAtomic(path, dati))
        throw EInOutError("write failed " + path.toStdString());
}
