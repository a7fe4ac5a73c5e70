#pragma once
// What the files beside a planner year tell of the stores made of it. The
// files and which program writes and reads each line: planner/FileAnno.md.
//
// A store that writes over a year it finds cut or emptied, from a reading that
// was not whole either, stores days nobody there could read: it is blind from
// the first field read whole in neither. A later store asks about a day it
// showed that such a store may have emptied or cut. It tells which stores
// since its reading may have been blind from the note (every version adds a
// line a blind store) and from the history, where each store of this program
// says what it found and what it left; where they cannot say what happened (a
// file put back or changed outside the program, a side file deleted, cut or
// torn, an earlier program's store that does not say what it left), it says
// why, and the days shown that are now empty or cut are asked about.
#include "common/storage/Blocco.h"

#include <QByteArray>
#include <QList>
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

// Why the files cannot say whether a store since a reading was blind.
struct Incertezza {
    enum Causa {
        Anno,     // the year is not what the last store left: put back, changed outside, or stored by an
                  // earlier program that does not say what it left
        Accanto,  // a file beside it (file) deleted, cut, torn or put back from a copy
        Versione, // an earlier program found the files disagreeing and began its line of stores anew
    };
    Causa causa;
    QString file; // Accanto: the file's path
    bool operator==(const Incertezza &) const = default;
};

class StoriaAnno {
public:
    // The side files of the year at path as they are now; a note or history
    // that cannot be read is read as none by a reading (tollerante), and
    // throws ENotaPlanning for a store.
    static StoriaAnno Leggi(const QString &path, bool tollerante);
    // The year as read after its side files: a reading's starting point.
    void Letto(const QByteArray &anno);

    // Whether a year of these bytes is new: empty, with no line of stores and
    // no history. Read so by a reading and found so again under the hold, no
    // store was made in between: the store is the year's first, and not blind.
    bool Nuovo(const QByteArray &anno) const;

    // What the files found by a store say of the stores made since letta.
    struct Confronto {
        // From which offset of the record the stores the files name may
        // have been blind (the record's size: none was); incerto: why
        // another may have been, unnamed.
        qsizetype ciechiDa = 0;
        std::optional<Incertezza> incerto;
        // The year is not what the last store left, whole or in the part
        // read, since letta: said to the user.
        bool annoCambiato = false;
        // What this store found disagreeing with the last store's statement,
        // whatever its reading: it says so in its own, for every reading made before.
        std::optional<Incertezza> trovato;
    };
    // anno: the year's bytes now; dimensione: its record's. path names the files.
    Confronto Confronta(const QString &path, const StoriaAnno &letta, const QByteArray &anno,
                        qsizetype dimensione) const;

    // Under the hold, before the year is written: begins a line of stores
    // where there is none (daAnnoNuovo: the store found the year new), adds
    // the store's statement (what it found, prima, what it writes, dopo) and,
    // for a blind store (cieco: from that offset), its note line. Throws
    // EInOutError, ENotaPlanning for the note.
    void Registra(const QString &path, const QByteArray &prima, const QByteArray &dopo, bool daAnnoNuovo,
                  const Confronto &c, std::optional<qsizetype> cieco);
    // Once the year is in place: the hold file's second line says what it
    // left, as an earlier program reads it. A failure is not the store's: the
    // next one is told by the history.
    void Conferma(const QString &path, const QByteArray &anno);

    // One store's statement in the history.
    struct Dichiarazione;
    struct Storia;

private:
    Storia storia() const;
    std::optional<Incertezza> coda(const QString &path, const Storia &s, const QByteArray &anno,
                                   qsizetype dimensione) const;
    std::optional<Incertezza> primaDellaStoria(const QString &path, const QByteArray &anno, qsizetype dimensione) const;
    // A digest of every file as read: equal, nothing was stored or changed in between.
    QByteArray stato() const;

    QByteArray m_blocco;              // the hold file as read
    QByteArray m_stirpe;              // its first line, the identity of the line of stores; empty: none
    QByteArray m_seconda;             // its second line, without its newline; empty: none
    std::optional<QByteArray> m_nota; // the note as read, a line cut short included; none: no note
    std::optional<QByteArray> m_storia; // the history's whole lines as read; none: no history
    QByteArray m_anno;                // Letto: the digest of the year read
    QByteArray m_secondaNuova;        // Registra: the hold file's second line Conferma writes
};
