#include "planner/ArchivioPlanning.h"
#include "common/storage/Record.h"
#include "common/storage/FileIntero.h"

DEFINE_RECORD_FIELDS(TRecPlanning, TRECPLANNING_FIELDS)

EsitoPlanning LeggiPlanning(const QString &path, TRecPlanning &r, QByteArray *letto)
{
    const qsizetype size = qsizetype(sizeof(TRecPlanning));
    const QByteArray tutto = LeggiFileIntero(path, true);
    if (tutto.size() >= size) {
        r = RecordFrom<TRecPlanning>(tutto);
        if (letto)
            *letto = tutto.first(size);
        return EsitoPlanning::Intero;
    }
    if (letto)
        *letto = tutto;
    if (tutto.isEmpty())
        return EsitoPlanning::Vuoto;
    r = RecordTroncato<TRecPlanning>(tutto);
    return EsitoPlanning::Troncato;
}

bool ScriviPlanning(const QString &path, const TRecPlanning &r, const QByteArray *letto)
{
    const qsizetype size = qsizetype(sizeof(TRecPlanning));
    return CambiaFileIntero(path, [&](QByteArray &tutto) {
        if (letto && tutto.left(size) != *letto)
            return false;
        tutto = BytesOf(r).toByteArray() + tutto.mid(size);
        return true;
    });
}
