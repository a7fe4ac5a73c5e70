#include "planner/ArchivioPlanning.h"
#include "common/storage/Blocco.h"
#include "common/storage/FileIntero.h"
#include "common/storage/Record.h"
#include "platform/FileIo.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdint>

DEFINE_RECORD_FIELDS(TRecPlanning, TRECPLANNING_FIELDS)

ENotaPlanning::ENotaPlanning(const QString &file, bool discoPieno)
    : EInOutError("cannot update " + file.toStdString()), nota(file), pieno(discoPieno)
{
}

namespace {

constexpr qsizetype kDimensione = qsizetype(sizeof(TRecPlanning));

QString FileNota(const QString &path) { return path + QStringLiteral(".parziali"); }

// How the identity of a line of stores begun by a new year's first store ends.
const QByteArray kDaAnnoNuovo = QByteArrayLiteral(" nuovo\n");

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

// The bytes up to the last newline: a line a failed write cut short is not one.
QByteArray RigheIntere(const QByteArray &b) { return b.first(b.lastIndexOf('\n') + 1); }
std::optional<QByteArray> Righe(const std::optional<QByteArray> &nota)
{
    return nota ? std::optional<QByteArray>(RigheIntere(*nota)) : std::nullopt;
}

// A random identity, in hexadecimal.
QByteArray Identita()
{
    quint32 n[4];
    QRandomGenerator::system()->fillRange(n);
    return QByteArray(reinterpret_cast<const char *>(n), sizeof n).toHex();
}

// The year's note as it is now; none when there is none.
std::optional<QByteArray> LeggiNota(const QString &path)
{
    const QString nota = FileNota(path);
    if (!QFile::exists(nota))
        return std::nullopt;
    std::optional<QByteArray> b = ContenutoFile(nota);
    if (!b)
        throw ENotaPlanning(nota, false);
    return b;
}

// The identity line of the year's line of stores; empty when there is none.
QByteArray LeggiStirpe(const QString &path)
{
    const std::optional<QByteArray> b = ContenutoFile(BloccoAccanto::File(path));
    const qsizetype fine = b ? b->indexOf('\n') : -1;
    return fine < 0 ? QByteArray() : b->first(fine + 1);
}

// Begins the year's line of stores, under its hold: its identity line.
QByteArray NuovaStirpe(const QString &path, bool daAnnoNuovo)
{
    const QByteArray riga = Identita() + (daAnnoNuovo ? kDaAnnoNuovo : QByteArrayLiteral("\n"));
    RandomAccessFile f(BloccoAccanto::File(path));
    if (!(f.Open() && f.Resize(0) && f.WriteAt(0, riga.constData(), riga.size()) == riga.size() && f.Sync()))
        ScritturaFallita("cannot write " + BloccoAccanto::File(path).toStdString(), f.Errore() ? f.Errore() : EIO);
    return riga;
}

// Where the blind stores made since a reading begin: the lowest offset of the
// lines added to the note since. The note is only added to: one gone, cut or
// made again since, or a line of stores other than the one read, and any
// store since may have been blind.
qsizetype CiecoDa(const LetturaPlanning &letto, const std::optional<QByteArray> &nota, const QByteArray &stirpe)
{
    if (letto.stirpe.isEmpty() ? stirpe.endsWith(kDaAnnoNuovo) : stirpe != letto.stirpe)
        return 0;
    if (letto.nota && (!nota || !nota->startsWith(*letto.nota)))
        return 0;
    qsizetype da = kDimensione;
    if (!nota)
        return da;
    for (const QByteArray &riga : RigheIntere(*nota).mid(letto.nota ? letto.nota->size() : 0).split('\n')) {
        bool ok = false;
        const qsizetype n = riga.toLongLong(&ok);
        if (ok)
            da = std::min(da, n);
    }
    return da;
}

// Adds a blind store to the note, before the year it stored is written: on a
// line of its own, after the identity line of a note made now. The note after.
QByteArray NotaCieco(const QString &path, const std::optional<QByteArray> &nota, qsizetype da)
{
    QByteArray riga = QByteArray::number(da) + '\n';
    if (!nota || nota->isEmpty())
        riga.prepend('#' + Identita() + '\n');
    else if (!nota->endsWith('\n'))
        riga.prepend('\n');
    const qint64 fine = nota ? nota->size() : 0;
    RandomAccessFile f(FileNota(path));
    if (!(f.Open() && f.WriteAt(fine, riga.constData(), riga.size()) == riga.size() && f.Sync())) {
        const int errore = f.Errore();
        throw ENotaPlanning(FileNota(path), errore == ENOSPC || errore == EDQUOT);
    }
    return nota.value_or(QByteArray()) + riga;
}

} // namespace

EsitoPlanning LeggiPlanning(const QString &path, TRecPlanning &r, LetturaPlanning *letto)
{
    // The hold file and the note first: a store made between them and the
    // year is then one the reading may have missed, asked about, never one
    // it missed unnoticed.
    const QByteArray stirpe = LeggiStirpe(path);
    std::optional<QByteArray> nota;
    try {
        nota = LeggiNota(path);
    } catch (const ENotaPlanning &) {
        // Read as none: every line the store finds then counts.
    }
    const QByteArray tutto = LeggiFileIntero(path, true);
    if (letto)
        *letto = {tutto.first(std::min(tutto.size(), kDimensione)), Righe(nota),
                  stirpe, tutto.isEmpty() && stirpe.isEmpty()};
    if (tutto.isEmpty())
        return EsitoPlanning::Vuoto;
    r = PrimoRecord(tutto);
    return tutto.size() >= kDimensione ? EsitoPlanning::Intero : EsitoPlanning::Troncato;
}

UnionePlanning UnisciPlanning(const QString &path, const TRecPlanning &r, const LetturaPlanning &letto,
                              const SceltePlanning &scelte, QByteArrayView avvisato)
{
    const TRecPlanning prima = PrimoRecord(letto.record);
    UnionePlanning u;
    const bool scritta = CambiaFileIntero(path, [&](QByteArray &tutto) {
        // Cut inside its record since it was read: the user is told, and its
        // copy kept, outside the hold before it is written over.
        if (!tutto.isEmpty() && tutto.size() < kDimensione && tutto != letto.record && tutto != avvisato) {
            u.danneggiato = tutto;
            u.esito = EsitoUnione::Danneggiato;
            return false;
        }
        std::optional<QByteArray> nota = LeggiNota(path);
        QByteArray stirpe = LeggiStirpe(path);
        const qsizetype cieco = CiecoDa(letto, nota, stirpe);
        // No store since a reading that found the year new: this one is its first.
        const bool nuovo = letto.nuovo && stirpe.isEmpty();
        TRecPlanning unito = PrimoRecord(tutto);
        for (const FieldInfo &f : TRecPlanning::Fields()) {
            const QString mio = f.get(&r), ora = f.get(&unito), letta = f.get(&prima);
            if (LettoIntero(f, tutto)) {
                // A text read cut here is never this workstation's own.
                const bool perso = qsizetype(f.offset) >= cieco && !letta.isEmpty() && LettoIntero(f, letto.record);
                if (mio == ora || (mio == letta && !perso))
                    continue;
                if (ora != letta) {
                    const auto scelta = scelte.find(f.offset);
                    if (scelta == scelte.end() || scelta->second.archiviato != ora) {
                        (perso ? u.persi : u.contese).push_back({&f, ora, mio});
                        continue;
                    }
                    if (!scelta->second.proprio)
                        continue;
                }
            }
            const auto *da = reinterpret_cast<const char *>(&r) + f.offset;
            std::copy(da, da + 1 + f.capacity, reinterpret_cast<char *>(&unito) + f.offset);
        }
        if (!u.contese.empty() || !u.persi.empty())
            return false;
        if (stirpe.isEmpty())
            stirpe = NuovaStirpe(path, nuovo && tutto.isEmpty());
        if (!tutto.isEmpty() || !nuovo)
            if (const qsizetype da = std::max(PrimoNonIntero(tutto), PrimoNonIntero(letto.record)); da < kDimensione)
                nota = NotaCieco(path, nota, da);
        tutto = BytesOf(unito).toByteArray() + tutto.mid(kDimensione);
        u.scritto = unito;
        u.letto = {BytesOf(unito).toByteArray(), Righe(nota), stirpe};
        return true;
    });
    if (scritta)
        u.esito = EsitoUnione::Scritto;
    return u;
}
