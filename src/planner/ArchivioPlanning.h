#pragma once
// The planner file of one vehicle and year: one record of 18850 bytes, the
// vehicle's header and the 366 day texts (slot k = day k of a leap year). It
// is a whole file of the shared folder (common/storage/FileIntero.h).
#include "common/forms/CambiataAltrove.h"
#include "common/storage/Record.h"

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <functional>
#include <map>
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
// Reads the first record, creating the file empty when it does not exist;
// letto, when given, receives the bytes of it that were read. Throws EInOutError.
EsitoPlanning LeggiPlanning(const QString &path, TRecPlanning &r, QByteArray *letto = nullptr);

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
    Scritto,     // stored: scritto is the record stored
    Contese,     // nothing written: ask about contese
    Danneggiato, // nothing written: the year stored now is cut inside its record
};

// Stores, as the first record, the year stored now with the fields of r that
// differ from letto (the bytes of the year as this workstation read or last
// stored it); the other fields keep what other workstations stored meanwhile,
// and whatever follows the first record stays. A field changed both here and
// there, to another text, goes as scelte says when it was answered about the
// text stored now; otherwise nothing is written and contese receives every
// such field (its stored text and r's). A stored year cut inside its record
// is written over only when it holds letto or danneggiato (the user was
// warned about it and its copy kept); otherwise nothing is written and
// danneggiato receives it. A field not read whole in it takes r's text: a day
// that could not be read is never taken as freed elsewhere. The reading, the
// merge and the write are one hold: ask, or warn, after it. Throws EInOutError.
EsitoUnione UnisciPlanning(const QString &path, const TRecPlanning &r, QByteArrayView letto, const SceltePlanning &scelte,
                           QByteArray &danneggiato, std::vector<CampoCambiato> &contese, TRecPlanning &scritto);

// Runs once, as the next store of a year is about to hold its file (tests
// only: another workstation's save).
void SetPrimaDiTenerePlanning(std::function<void()> f);
