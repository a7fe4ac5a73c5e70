#pragma once
// The log of the writes of a record archive, "<archive>.giornale": a header
// that names the layout of its notes, then for each write the archive's size
// and times as the write found them and as it left them, and the record it
// wrote (an append, its new record). A log whose header names another layout,
// or none, is neither read as a chain nor written: every reading of its
// archive is a whole one, and the workstation says so once. Logs of earlier
// programs ("<archive>.scritture", "<archive>.numeri") are not read. Only
// archives whose readers keep what they read from one use to the next have
// one: the first such reading starts it, and from then on every write through
// ArchiveFile notes itself there, with the archive held. What was read is
// trusted while the notes since explain every change of the archive, and only
// the records they name are read again; a log lost, cut, garbled or replaced,
// a copy put back, an archive edited by other means (its size and times put
// back too: the time of its last change of status cannot be) or a write that
// noted nothing breaks the chain, and the reader reads everything again.
#include "platform/system/FileIo.h"

#include <QString>
#include <functional>
#include <optional>
#include <set>

// The log of writes of an archive.
QString LogScritture(const QString &archivio);

// Where an archive stands, and how many writes its log holds: -1 when it has
// none, one cut within its header, or one of another layout.
struct PuntoArchivio {
    StatoFile stato;
    int scritture = -1;
    bool operator==(const PuntoArchivio &) const = default;
};

// What a look at an archive sees.
struct Sguardo {
    PuntoArchivio punto;
    // The records written since the point given, when the log tells them.
    std::optional<std::set<int>> scritte;
    // Its log is of another layout, or its header garbled: to be said
    // (AvvisaLogNonScritto) once the archive is no longer held.
    bool altroFormato = false;
};
// Where the archive stands and, when da is given, the records written by the
// writes noted after da, when those writes, and only they, lead the archive
// from da to where it stands; none when the log cannot tell. Nor can it where
// the archive's times keep no part of a second: two writes of one second leave
// the same time, so a write that noted nothing cannot be told from none.
// tenuto: with the archive held, its log started when it has none (or one cut
// within its header). Else for a reading that nothing keeps, its log never
// started; a write under way, its archive and its log seen at two moments, is
// then not explained, and never wrongly. The log is opened once and read only
// where it can tell something: its header with the notes since da, or ahead
// of a whole reading; not at all when nothing was written since da.
Sguardo Guarda(const QString &archivio, const PuntoArchivio *da, bool tenuto);
// Whether the archive's last change at p has no part below the second: its
// disk keeps whole seconds, and what was read there is never explained later.
bool TempiAlSecondo(const PuntoArchivio &p);

// Why a log of writes is left unwritten: this workstation cannot write it, or
// it is of another layout (or its header garbled).
enum class LogNonScritto { NonScrivibile, AltroFormato };
// With the archive held by f, after a write of record scheda that found it as
// trovato: the write noted in the archive's log, when it has one; why not when
// the log is there and the note is not written in it.
std::optional<LogNonScritto> AnnotaScrittura(const RandomAccessFile &f, const QString &archivio,
                                             const StatoFile &trovato, int scheda);
// Once the archive is no longer held: the log that is not written reported,
// with its path and why, to whom SetAvvisoScritture names (set once at
// start-up). The write itself is done; the next reading is a whole one.
void AvvisaLogNonScritto(const QString &archivio, LogNonScritto perche);
void SetAvvisoScritture(std::function<void(const QString &log, LogNonScritto perche)> avviso);
