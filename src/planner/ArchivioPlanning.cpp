#include "planner/ArchivioPlanning.h"
#include "common/storage/Blocco.h"
#include "common/storage/FileIntero.h"
#include "common/storage/Record.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdint>

DEFINE_RECORD_FIELDS(TRecPlanning, TRECPLANNING_FIELDS)

namespace {

constexpr qsizetype kDimensione = qsizetype(sizeof(TRecPlanning));

QString FileNota(const QString &path) { return path + QStringLiteral(".parziali"); }

// The first record of a file's bytes; of a file cut inside it, what was read.
TRecPlanning PrimoRecord(QByteArrayView tutto)
{
    return tutto.size() >= kDimensione ? RecordFrom<TRecPlanning>(tutto) : RecordTroncato<TRecPlanning>(tutto);
}

// Whether the bytes of a file hold a field's length byte and all of its text.
bool LettoIntero(const FieldInfo &f, QByteArrayView tutto)
{
    const auto inizio = qsizetype(f.offset);
    return inizio < tutto.size() && inizio + 1 + std::min(int(uint8_t(tutto[inizio])), f.capacity) <= tutto.size();
}

// The offset of the first field the bytes do not hold whole; the record's
// size when they hold every field.
qsizetype PrimoNonIntero(QByteArrayView tutto)
{
    for (const FieldInfo &f : TRecPlanning::Fields())
        if (!LettoIntero(f, tutto))
            return qsizetype(f.offset);
    return kDimensione;
}

// Where the blind stores noted since a reading begin: the lowest offset of
// the lines past its size. The note only grows: one shorter than the reading
// saw was deleted, cut or replaced, and any store since may have been blind.
qsizetype CiecoDa(const QString &path, qint64 letta)
{
    const QByteArray nota = LeggiFileIntero(FileNota(path));
    if (nota.size() < letta)
        return 0;
    qsizetype da = kDimensione;
    for (const QByteArray &riga : nota.mid(letta).split('\n')) {
        bool ok = false;
        const qsizetype n = riga.toLongLong(&ok);
        if (ok)
            da = std::min(da, n);
    }
    return da;
}

// Adds a blind store to the note, before the year it stored is written.
void NotaCieco(const QString &path, qsizetype da)
{
    QFile f(FileNota(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(QByteArray::number(da) + '\n') < 0 || !f.flush())
        ScritturaFallita("cannot write " + FileNota(path).toStdString(), EIO);
}

} // namespace

EsitoPlanning LeggiPlanning(const QString &path, TRecPlanning &r, LetturaPlanning *letto)
{
    // The note first: a store made between the two is then one the reading
    // may have missed, asked about, never one it missed unnoticed.
    const qint64 nota = QFileInfo(FileNota(path)).size();
    const bool creato = !QFile::exists(path);
    const QByteArray tutto = LeggiFileIntero(path, true);
    if (letto)
        *letto = {tutto.first(std::min(tutto.size(), kDimensione)), nota, creato};
    if (tutto.isEmpty())
        return EsitoPlanning::Vuoto;
    r = PrimoRecord(tutto);
    return tutto.size() >= kDimensione ? EsitoPlanning::Intero : EsitoPlanning::Troncato;
}

UnionePlanning UnisciPlanning(const QString &path, const TRecPlanning &r, const LetturaPlanning &letto,
                              const SceltePlanning &scelte, QByteArrayView avvisato)
{
    const TRecPlanning prima = PrimoRecord(letto.record);
    const bool nuovo = letto.creato && !BloccoAccanto::TenutoPrima(path);
    UnionePlanning u;
    const bool scritta = CambiaFileIntero(path, [&](QByteArray &tutto) {
        // Cut inside its record since it was read: the user is told, and its
        // copy kept, outside the hold before it is written over.
        if (!tutto.isEmpty() && tutto.size() < kDimensione && tutto != letto.record && tutto != avvisato) {
            u.danneggiato = tutto;
            u.esito = EsitoUnione::Danneggiato;
            return false;
        }
        const qsizetype cieco = CiecoDa(path, letto.nota);
        TRecPlanning unito = PrimoRecord(tutto);
        for (const FieldInfo &f : TRecPlanning::Fields()) {
            const QString mio = f.get(&r), ora = f.get(&unito), letta = f.get(&prima);
            if (LettoIntero(f, tutto)) {
                const bool perso = qsizetype(f.offset) >= cieco && !letta.isEmpty();
                if (mio == ora || (mio == letta && !perso))
                    continue;
                if (ora != letta) {
                    const auto scelta = scelte.find(f.offset);
                    if (scelta == scelte.end() || scelta->second.archiviato != ora) {
                        u.contese.push_back({&f, ora, mio});
                        continue;
                    }
                    if (!scelta->second.proprio)
                        continue;
                }
            }
            const auto *da = reinterpret_cast<const char *>(&r) + f.offset;
            std::copy(da, da + 1 + f.capacity, reinterpret_cast<char *>(&unito) + f.offset);
        }
        if (!u.contese.empty())
            return false;
        if (!tutto.isEmpty() || !nuovo)
            if (const qsizetype da = std::max(PrimoNonIntero(tutto), PrimoNonIntero(letto.record)); da < kDimensione)
                NotaCieco(path, da);
        tutto = BytesOf(unito).toByteArray() + tutto.mid(kDimensione);
        u.scritto = unito;
        u.letto = {BytesOf(unito).toByteArray(), QFileInfo(FileNota(path)).size()};
        return true;
    });
    if (scritta)
        u.esito = EsitoUnione::Scritto;
    return u;
}
