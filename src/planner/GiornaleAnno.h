#pragma once
// The journal of a planner year: what each store did to the days, beside the
// year in "<year>.giornale", and the seal of the last store in the hold file.
// The year is rebuilt from it: a checkpoint (the whole year) and the changes
// of the stores after it, each line checked on its own. The year file is the
// copy of the last state that other programs read; where it is cut, put back
// or emptied, the journal gives it back. The files, line by line, and what
// each store reads: planner/FileAnno.md.
#include "common/storage/Blocco.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <variant>

// The journal could not be read or written: nothing was stored. Why: a full
// disk, or another failure.
class EGiornalePlanning : public EInOutError {
public:
    EGiornalePlanning(const QString &file, std::variant<EInOutError, EDiscoPieno> causa);
    QString file;
    std::variant<EInOutError, EDiscoPieno> causa;
};

// The journal was written by a later version of the program: this one stores nothing.
class EVersionePlanning : public EInOutError {
public:
    explicit EVersionePlanning(const QString &file);
    QString file;
};

// Why a day shown, now empty or cut, cannot be told from a change made on purpose.
struct Incertezza {
    enum Causa {
        Anno,     // the year is in a state no store of this program left: changed outside the program
        Giornale, // the journal does not reach back to the reading: deleted, damaged, put back or begun anew
    };
    Causa causa;
    QString file; // the file's path
    bool operator==(const Incertezza &) const = default;
};

// A state of the year in a journal: the journal's identity, the number of
// the store that left it, and the digest of the year it left (a number used
// again after the journal lost its last lines names another year).
struct Posizione {
    QByteArray id;
    qint64 n = 0;
    QByteArray impronta;
    bool operator==(const Posizione &) const = default;
};

// What the files say the year is now.
struct StatoAnno {
    enum Esito {
        Fidato,       // the year file is the state the last store left
        Riparato,     // cut, emptied or put back to a state the journal knows: the journal's year
        Esterno,      // in a state no store left: the journal's year, with the year file's other texts
        SenzaGiornale // no journal and no seal vouch for it: the year file as it is
    };
    Esito esito = SenzaGiornale;
    QByteArray anno;    // the year file's bytes as found
    QByteArray record;  // the year's first record as the journal gives it; SenzaGiornale: the file's first bytes
    QByteArray giornale; // Esterno: the journal's year, which the year file differs from
    std::optional<Posizione> pos; // where in a journal
    QByteArray trovato; // the digest of the year file the journal's first store found
    qsizetype ciecoDa = 0; // from which offset the journal's first store could not read the year
};

class GiornaleAnno {
public:
    // The journal and seal of the year at path as they are now, for a
    // record of dimensione bytes. A journal that cannot be read reads as none
    // for a reading (tollerante); a store throws EGiornalePlanning.
    static GiornaleAnno Leggi(const QString &path, qsizetype dimensione, bool tollerante);
    // What they say of the year file holding these bytes.
    StatoAnno Valuta(const QByteArray &anno) const;
    // Whether a later version wrote the journal.
    bool Successivo() const;
    // Whether the journal holds p, or cannot tell: true unless a line of p's
    // journal names another year at p's number (a number used again after
    // the journal lost its last lines).
    bool Conosce(const Posizione &p) const;
    // Whether the journal reads whole and ends at p.
    bool Integro(const Posizione &p) const;
    // Whether no store has left a trace: no journal, no seal, no hold file's line.
    bool SenzaTracce() const;

    // Under the hold, before the year is written: records that the store
    // leaves the record nuovo over the year as stato says it was, blind from
    // cieco where it could not read it. The journal is on disk when it returns.
    // Throws EGiornalePlanning. Annulla() takes it back, when the year could
    // not be written; Sigilla() writes the seal once it is.
    // annoNuovo: the store found a new year, empty with no trace of a store, and read it so.
    void Registra(const StatoAnno &stato, const QByteArray &nuovo, std::optional<qsizetype> cieco,
                  bool annoNuovo = false);
    void Annulla();
    void Sigilla();
    // Where the record written stands.
    Posizione Scritta() const { return m_scritta; }

    // The journal of the year at path, "<path>.giornale".
    static QString File(const QString &path);
    // The digest that names a year's first record, or the bytes a reading had of it.
    static QByteArray Impronta(QByteArrayView record);
    // Makes a journal be written anew as a checkpoint once it passes this many
    // bytes (0: the usual size; tests only).
    static void SetDimensioneMassima(qsizetype byte);

    struct Catena;

private:
    QString m_file;
    qsizetype m_dimensione = 0;
    QByteArray m_letto;            // the journal's whole lines as read
    bool m_leggibile = false;      // it exists and was read
    mutable std::shared_ptr<const Catena> m_catena; // read once it is needed
    const Catena &catena() const;
    QString m_blocco;
    // The hold file as read, once it is needed: the seal, and its first line.
    mutable bool m_bloccoLetto = false;
    mutable std::optional<Posizione> m_sigillo;
    mutable QByteArray m_impSigillo;
    mutable std::map<qint64, QByteArray> m_recenti; // the states before it the seal names, by number
    mutable QByteArray m_riga1;
    void sigillo() const;
    // Registra: what was written, for Annulla and Sigilla.
    Posizione m_scritta;
    QByteArray m_impScritta;
    bool m_aggiunto = false;           // a line added, not the journal written anew
    std::optional<QByteArray> m_prima; // the journal before a store that wrote it anew
};
