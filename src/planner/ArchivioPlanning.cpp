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

EsitoPlanning LeggiPlanning(const QString &path, TRecPlanning &r, QByteArray *letto)
{
    const Archive<TRecPlanning> archivio(path);
    if (archivio.Count() >= 1) {
        r = archivio.Read(1);
        if (letto)
            *letto = BytesOf(r).toByteArray();
        return EsitoPlanning::Intero;
    }
    const QByteArray parte = LeggiTutto(path);
    if (letto)
        *letto = parte;
    if (parte.isEmpty())
        return EsitoPlanning::Vuoto;
    r = RecordTroncato<TRecPlanning>(parte);
    return EsitoPlanning::Troncato;
}

bool ScriviPlanning(const QString &path, const TRecPlanning &r, const QByteArray *letto)
{
    // From the reading to the rename, no other workstation writes the year.
    const BloccoAccanto blocco(path);
    const QByteArray tutto = QFile::exists(path) ? LeggiTutto(path) : QByteArray();
    const qsizetype size = qsizetype(sizeof(TRecPlanning));
    if (letto && tutto.left(size) != *letto)
        return false;
    const QByteArray dati = BytesOf(r).toByteArray() + tutto.mid(size);
    int errore = 0;
    if (!WriteFileAtomic(path, dati, &errore))
        ScritturaFallita("write failed " + path.toStdString(), errore);
    return true;
}
