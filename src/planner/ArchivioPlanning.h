#pragma once
// The planner file of one vehicle and year: one record of 18850 bytes, the
// vehicle's header and the 366 day texts (slot k = day k of a leap year). It
// is a whole file of the shared folder (common/storage/FileIntero.h).
#include "common/forms/CambiataAltrove.h"
#include "common/storage/Record.h"
#include "planner/GiornaleAnno.h"

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#define TRECPLANNING_FIELDS(FIELD, FLAG, ARRAY) \
    FIELD(Veicolo, 50, "txtVeicolo")            \
    FIELD(Marca, 50, "txtMarca")                \
    FIELD(Modello, 50, "txtModello")            \
    FIELD(Targa, 30, "txtTarga")                \
    ARRAY(Giorni, 366, 50, "")
// Its path is per vehicle and year: the planner form gives it.
DECLARE_RECORD(TRecPlanning, TRECPLANNING_FIELDS, 18850, )

// What the load found in the file.
enum class EsitoPlanning {
    Vuoto,    // no byte: a year without bookings
    Intero,   // the first record whole
    Troncato, // cut inside the first record, and nothing gives the rest: what was read of it
};

// A workstation's reading of the year: the record as shown (read, or given
// back by the journal) or last stored, and where it stood in the journal.
struct LetturaPlanning {
    QByteArray record;
    std::optional<Posizione> pos;
    bool esterno = false; // it showed texts of a year changed outside, which the journal does not hold
    bool nuovo = false;   // it read a new year: empty, with no trace of a store
};

// Reads the first record, creating the file empty when it does not exist;
// letto, when given, receives the reading. Throws EInOutError.
EsitoPlanning LeggiPlanning(const QString &path, TRecPlanning &r, LetturaPlanning *letto = nullptr);

// The user's answer about a field changed both here and by another
// workstation: the stored text he was shown, and whether his own goes over it.
struct SceltaPlanning {
    QString archiviato;
    bool proprio;
};
// The answers by the field's offset in the record.
using SceltePlanning = std::map<std::size_t, SceltaPlanning>;

// How a store of the year ended.
enum class EsitoUnione {
    Scritto,     // stored
    Contese,     // nothing written: ask about contese, persi and incerti
    Danneggiato, // nothing written: the year stored now is cut inside its record, and nothing gives the rest
};
struct UnionePlanning {
    EsitoUnione esito = EsitoUnione::Contese;
    QByteArray danneggiato;             // Danneggiato: the year found cut, as read
    std::vector<CampoCambiato> contese; // Contese: each field's stored text and r's
    std::vector<CampoCambiato> persi;   // Contese: the same for fields a store that could not read them may have lost
    std::vector<CampoCambiato> incerti; // Contese: the same for fields that may have been lost, where
                                        // a loss cannot be told from a change made on purpose
    std::optional<Incertezza> incerto;  // Contese: why incerti cannot be told
    bool annoCambiato = false;          // Scritto: the year was in a state no store left, its other texts kept
    bool riparato = false;              // Scritto: the year was cut, emptied or put back, and given back whole
    std::optional<QString> copia;       // Scritto, riparato: where the year found is kept (empty: it could
                                        // not be); none: it was empty
    TRecPlanning scritto;               // Scritto: the record stored
    LetturaPlanning letto;              // Scritto: the reading the next store starts from
};

// Stores r as the first record of the year, under one hold of the file;
// whatever follows the first record stays. The year stored now is the one
// the journal gives (planner/GiornaleAnno.h), never the workstation's older
// reading. Field by field:
// - unchanged here since letto: the year's text stays;
// - changed here: r's text, unless it was changed there too, to another
//   text: then r's goes, or the stored one stays, as scelte says when
//   answered about the text stored now; otherwise it is in contese, and
//   nothing is written;
// - a text letto holds whole that the year now holds empty or cut, where the
//   journal cannot say a store left it so (the year changed outside the
//   program, or a journal that does not reach back to the reading): in persi
//   or incerti, set to be put back, unless changed here;
// - not given by the year nor by the journal: r's text; blind where letto
//   did not hold it whole either.
// A year cut inside its record that nothing gives back is written over only
// when it holds letto's bytes or avvisato (those the user was warned about,
// its copy kept); otherwise nothing is written and danneggiato holds it. Ask,
// or warn, after the call, never under the hold. Throws EInOutError;
// EGiornalePlanning when the journal cannot be read or written,
// EVersionePlanning when a later version wrote it.
UnionePlanning UnisciPlanning(const QString &path, const TRecPlanning &r, const LetturaPlanning &letto,
                              const SceltePlanning &scelte, QByteArrayView avvisato);
