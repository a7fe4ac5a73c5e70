#pragma once
// The log of the writes of a record archive, "<archive>.scritture": for each
// write, the archive's size and last change as the write found it and as it
// left it. Only archives whose readers keep what they read from one use to the
// next have one: the first such reading starts it, and from then on every
// write through ArchiveFile notes itself there, with the archive held. What was
// read is trusted while the notes since explain every change of the archive;
// a copy put back, an archive edited by other means or a write that noted
// nothing breaks the chain, and the reader reads everything again.
#include "platform/FileIo.h"

#include <QString>

// Where an archive stands, and how many writes its log holds (-1: none).
struct PuntoArchivio {
    StatoFile stato;
    int scritture = -1;
    bool operator==(const PuntoArchivio &) const = default;
};

// Without the hold, for a reading that nothing keeps: where the archive
// stands, its log never started (scritture -1 when it has none). Spiegato may
// be given it without the hold too: a write under way, its archive and its
// log seen at two moments, is then not explained, and never wrongly.
PuntoArchivio PuntoSenzaTenere(const QString &archivio);
// With the archive held: where it stands, its log started when it has none.
PuntoArchivio PuntoAttuale(const QString &archivio);
// With the archive held: true when the writes noted after da, and only they,
// lead the archive from da to a.
bool Spiegato(const QString &archivio, const PuntoArchivio &da, const PuntoArchivio &a);
// With the archive held by f, after a write that found it as trovato: the
// write noted in the archive's log, when it has one.
void AnnotaScrittura(const RandomAccessFile &f, const QString &archivio, const StatoFile &trovato);
