#pragma once
// What the files beside a planner year tell of the stores made of it.
//
// A store that writes over a year it finds cut or emptied, from a reading that
// was not whole either, stores days nobody there could read: it is blind from
// the first field read whole in neither. Two files beside the year keep what
// a later store needs to tell which days such a store may have lost:
// - the note, "<year>.parziali": a random identity line, "#<identity>", when
//   it is made, then one line a blind store, that field's offset. It is only
//   added to, each line on a line of its own;
// - the hold file, "<year>.blocco" (common/storage/Blocco.h): on its first
//   line the identity of the year's line of stores, followed by " nuovo" when
//   the store that began it found the year new (empty, no identity), by
//   " rotta" when it found the files disagreeing; on its second, written by
//   every store once the year is in place, what that store left: the note's
//   first line and length, and a digest of the year.
// A year found empty with no identity is new: its first store is not blind.
//
// A store compares what a reading remembered with the files, under the hold:
// - the same line of stores, a note that still begins with the one read, and
//   files as the last store left them: the stores since that may have been
//   blind are the lines added to the note since;
// - a line of stores begun since by a new year's first store: every store
//   since may have been blind, from the first field;
// - a line begun since where the reading found none, by a store that read the
//   year: as the same line;
// - anything else (an identity deleted or changed, a note deleted, cut, made
//   again or shorter than the hold file says, a whole year other than the one
//   the last store left): what was remembered is gone, and whether a store
//   since was blind cannot be told. A store that finds the files themselves
//   disagreeing begins a new line of stores, so that every reading made
//   before it cannot tell either.
#include "common/storage/Blocco.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

// The year's note could not be read or written: nothing was stored. Why: a
// full disk, or another failure.
class ENotaPlanning : public EInOutError {
public:
    ENotaPlanning(const QString &file, std::variant<EInOutError, EDiscoPieno> causa);
    QString nota;
    std::variant<EInOutError, EDiscoPieno> causa;
};

class StoriaAnno {
public:
    // The side files of the year at path as they are now; a note that cannot
    // be read is read as none by a reading (tollerante), and throws
    // ENotaPlanning for a store.
    static StoriaAnno Leggi(const QString &path, bool tollerante);

    // Whether a year of these bytes is new: empty, with no line of stores.
    // Read so by a reading and found so again under the hold, no store was
    // made in between: the store is the year's first, and not blind.
    bool Nuovo(const QByteArray &anno) const;
    // From which offset of the record the stores made since letta may have
    // been blind (size: none was); none when that cannot be told. anno: the
    // year's bytes now.
    std::optional<qsizetype> CiechiDa(const StoriaAnno &letta, const QByteArray &anno, qsizetype dimensione) const;
    // Whether the files are as the last store left them (a year cut or empty
    // is the note's business, not the digest's).
    bool Coerente(const QByteArray &anno, qsizetype dimensione) const;

    // Under the hold: the writes of a store, before the year (a new line of
    // stores, a blind store's line) and after it (what it left). Throw
    // EInOutError, ENotaPlanning for the note; what a store left is only
    // written where it can be: a hold file that does not say it makes the
    // next store begin a new line.
    void IniziaStirpe(const QString &path, bool daAnnoNuovo);
    void AnnotaCieco(const QString &path, qsizetype da);
    void Lascia(const QString &path, const QByteArray &anno) const;

    // Whether the year has a line of stores.
    bool HaStirpe() const { return !m_stirpe.isEmpty(); }
private:
    QByteArray m_stirpe;             // the identity line; empty: none
    std::optional<QByteArray> m_nota; // the note as read, a line cut short included; none: no note
    QByteArray m_lasciato;           // what the last store left; empty: not said
};
