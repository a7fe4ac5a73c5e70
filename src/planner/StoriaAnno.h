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
//   the store that began it found the year new (empty, no identity); on its
//   second, written by every store before its note line and its year, what
//   that store leaves: the epoch of the line of stores ("0" from its
//   beginning, a new random one each time a store finds the files
//   disagreeing), the count of its stores, the note's first line and
//   length, the digests of the year
//   before it ("=" once the year it wrote is in place) and after it, and a
//   check of the line itself.
// A year found empty with no identity is new: its first store is not blind.
//
// A store compares what a reading remembered with the files, under the hold:
// - the same line of stores and epoch, and a note that still begins with the
//   one read and is as the last store left it: the stores since that may
//   have been blind are the lines added to the note since;
// - a line of stores begun since by a new year's first store: every store
//   since may have been blind, from the first field;
// - a line begun since where the reading found none, still in its first
//   epoch: as the same line;
// - anything else (an identity deleted or changed, an epoch changed, a note
//   deleted, cut, made again or shorter than the hold file says, a second line
//   missing, cut or torn where the reading had one): what was remembered is
//   gone, and whether a store since was blind cannot be told.
// The first line is changed only where the hold file has none: a program that
// keeps no second line reads the first alone, and must not take a store of
// this one for a new line of stores. A year other than the last store left
// (put back, edited, or stored by a program that keeps no second line), or a
// hold file gone back to fewer stores than a reading counted, leaves the note
// trusted, and is said.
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

    // What the files found by a store say of the stores made since letta.
    struct Confronto {
        // From which offset of the record they may have been blind (the
        // record's size: none was); none when that cannot be told.
        std::optional<qsizetype> ciechiDa;
        // The year, whole, is not what the last store left.
        bool annoCambiato = false;
        // The files disagree with what the last store left: the store begins
        // a new epoch, so that no reading made before trusts them.
        bool rotti = false;
    };
    // anno: the year's bytes now; dimensione: its record's.
    Confronto Confronta(const StoriaAnno &letta, const QByteArray &anno, qsizetype dimensione) const;

    // Under the hold, before the year is written: begins a line of stores
    // where there is none (daAnnoNuovo: the store found the year new), writes
    // what the store leaves (the year found, prima; the one it writes, dopo)
    // and, for a blind store (cieco: from that offset), its note line.
    // Throws EInOutError, ENotaPlanning for the note.
    void Registra(const QString &path, const QByteArray &prima, const QByteArray &dopo, bool daAnnoNuovo,
                  bool rotti, std::optional<qsizetype> cieco);
    // Once the year is in place: the store is done, and only the year it
    // wrote is as it left it. A failure leaves the year before accepted too.
    void Conferma(const QString &path);

    // Whether the year has a line of stores.
    bool HaStirpe() const { return !m_stirpe.isEmpty(); }

private:
    // The second line of the hold file, read.
    struct Lasciato {
        QByteArray epoca;
        qint64 conteggio = 0; // the stores of the line of stores, this one included
        QByteArray nota;
        qsizetype lunghezza = 0;
        QByteArray prima, dopo;
    };
    std::optional<Lasciato> lasciato() const;
    // Writes the second line (daCapo: the first before it, the file made
    // anew); the line written, empty on failure (m_errore: why).
    QByteArray scriviLasciato(const QString &path, const QByteArray &stirpe, const Lasciato &l, bool daCapo);
    void annotaCieco(const QString &path, const QByteArray &riga);
    int m_errore = 0;

    QByteArray m_stirpe;             // the identity line; empty: none
    std::optional<QByteArray> m_nota; // the note as read, a line cut short included; none: no note
    QByteArray m_lasciato;           // the second line as read, its newline included; empty: none
};
