#pragma once
// The planner file of one vehicle and year: one record of 18850 bytes, the
// vehicle's header and the 366 day texts (slot k = day k of a leap year). It
// is a whole file of the shared folder (common/storage/FileIntero.h).
#include "common/storage/Record.h"

#include <QString>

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
// Writes the record as the first one and keeps whatever follows it; the file
// is replaced as a whole, so a failure leaves it as it was. With letto given,
// the file must still begin with those bytes (the year as it was read): when
// another workstation has changed it since, nothing is written and the result
// is false. Other workstations' writes wait from the reading to the rename.
// Throws EInOutError.
bool ScriviPlanning(const QString &path, const TRecPlanning &r, const QByteArray *letto = nullptr);
