#pragma once
// The log of the writes of a record archive, "<archive>.giornale": a header
// that names the layout of its notes, then for each write the archive's size
// and last change as the write found it and as it left it, and the record it
// wrote (an append, its new record). A log whose header names another layout,
// or none, is neither read as a chain nor written: every reading of its
// archive is a whole one. Logs of earlier layouts ("<archive>.scritture",
// "<archive>.numeri") are not read. Only archives
// whose readers keep what they read from one use to the next have one: the
// first such reading starts it, and from then on every write through
// ArchiveFile notes itself there, with the archive held. What was read is
// trusted while the notes since explain every change of the archive, and only
// the records they name are read again; a log lost, cut, garbled or replaced,
// a copy put back, an archive edited by other means or a write that noted
// nothing breaks the chain, and the reader reads everything again.
#include "platform/FileIo.h"

#include <QString>
#include <functional>
#include <optional>
#include <set>

// The log of writes of an archive.
QString LogScritture(const QString &archivio);

// Where an archive stands, and how many writes its log holds (-1: none).
struct PuntoArchivio {
    StatoFile stato;
    int scritture = -1;
    bool operator==(const PuntoArchivio &) const = default;
};

// Without the hold, for a reading that nothing keeps: where the archive
// stands, its log never started (scritture -1 when it has none). SchedeScritte
// may be given it without the hold too: a write under way, its archive and its
// log seen at two moments, is then not explained, and never wrongly.
PuntoArchivio PuntoSenzaTenere(const QString &archivio);
// With the archive held: where it stands, its log started when it has none.
PuntoArchivio PuntoAttuale(const QString &archivio);
// Whether the archive's last change at p has no part below the second: its
// disk keeps whole seconds, and what was read there is never explained later.
bool TempiAlSecondo(const PuntoArchivio &p);
// With the archive held (or a point of PuntoSenzaTenere, as it says): the
// records written by the writes noted after da,
// when those writes, and only they, lead the archive from da to a; none when
// the log cannot tell. Nor can it where the archive's times keep no part of a
// second: two writes of one second leave the same time, so a write that noted
// nothing cannot be told from none.
std::optional<std::set<int>> SchedeScritte(const QString &archivio, const PuntoArchivio &da, const PuntoArchivio &a);
// With the archive held by f, after a write of record scheda that found it as
// trovato: the write noted in the archive's log, when it has one; false when
// the log is there and the note cannot be written in it.
bool AnnotaScrittura(const RandomAccessFile &f, const QString &archivio, const StatoFile &trovato, int scheda);
// Once the archive is no longer held, after AnnotaScrittura said false: the
// log reported, with its path, to whom SetAvvisoScritture names (set once at
// start-up). The write itself is done; the next reading is a whole one.
void AvvisaScritturaNonAnnotata(const QString &archivio);
void SetAvvisoScritture(std::function<void(const QString &log)> avviso);
