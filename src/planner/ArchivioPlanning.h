#pragma once
// The planner file of one vehicle and year: one record of 18850 bytes, the
// vehicle's header and the 366 day texts (slot k = day k of a leap year). It
// is a whole file of the shared folder (common/storage/FileIntero.h).
#include "common/forms/CambiataAltrove.h"
#include "common/storage/Record.h"
#include "planner/StoriaAnno.h"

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
    Troncato, // cut inside the first record: what was read of it
};

// A workstation's reading of the year: the bytes of the first record as read
// or last stored, and what the files beside it said then (planner/StoriaAnno.h).
struct LetturaPlanning {
    QByteArray record;
    StoriaAnno storia;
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
    Danneggiato, // nothing written: the year stored now is cut inside its record
};
struct UnionePlanning {
    EsitoUnione esito = EsitoUnione::Contese;
    QByteArray danneggiato;             // Danneggiato: the year found cut, as read
    std::vector<CampoCambiato> contese; // Contese: each field's stored text and r's
    std::vector<CampoCambiato> persi;   // Contese: the same for fields a blind store may have lost
    std::vector<CampoCambiato> incerti; // Contese: the same for fields that may have been lost, where
                                        // whether a store since was blind cannot be told
    std::optional<Incertezza> incerto;  // Contese: why incerti cannot be told
    bool annoCambiato = false;          // the year, whole or in the part read, is not what the last store left
    TRecPlanning scritto;               // Scritto: the record stored
    LetturaPlanning letto;              // Scritto: the reading the next store starts from
};

// Stores r as the first record of the year stored now, under one hold of the
// file; whatever follows the first record stays. Field by field:
// - unchanged here since letto, or typed here as stored: what is stored stays;
// - changed here and there, to another text: r's goes, or the stored one
//   stays, as scelte says when answered about the text stored now; otherwise
//   it is in contese, and nothing is written;
// - a text letto holds whole, stored now empty or cut (what a blind store can
//   leave of it) since a store that may have been blind from it: as if
//   changed here too, so never lost without the question; it is in persi,
//   not contese, or in incerti where whether a store since was blind cannot
//   be told. Changed there to another text, it is a change made elsewhere
//   like any other, and so is one emptied or cut where no store since can
//   have been blind;
// - a text letto holds cut: never r's own, the stored one stays unless it
//   was changed here;
// - not read whole in the year stored now: r's text (never taken as freed).
// A year stored now cut inside its record is written over only when it holds
// letto's bytes or avvisato (those the user was warned about, its copy kept);
// otherwise nothing is written and danneggiato holds it. Ask, or warn, after
// the call, never under the hold. Throws EInOutError; ENotaPlanning when the
// note cannot be read or written.
UnionePlanning UnisciPlanning(const QString &path, const TRecPlanning &r, const LetturaPlanning &letto,
                              const SceltePlanning &scelte, QByteArrayView avvisato);
