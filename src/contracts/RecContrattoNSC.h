#pragma once
// The record of a contract without driver, in a yearly archive.
#include "common/storage/Record.h"
#include "contracts/RecContratto.h"

#include <QString>

// The driving licence, after the customer.
#define CONTRATTONSC_PATENTE(FIELD, FLAG, ARRAY)   \
    FIELD(TipoPat, 30, txtTipoPat, QLineEdit)      \
    FIELD(NumPat, 50, txtNumPat, QLineEdit)        \
    FIELD(EnteRil, 50, txtEnteRil, QLineEdit)      \
    FIELD(DataRil, 30, txtDataRil, QLineEdit)      \
    FIELD(DataSca, 30, txtDataSca, QLineEdit)
// The fuel level, after the period.
#define CONTRATTONSC_LIVELLO(FIELD, FLAG, ARRAY) FIELD(Livello, 20, txtLivello, QComboBox)
// The defects found on return, after the distances.
#define CONTRATTONSC_DIFETTI(FIELD, FLAG, ARRAY) FIELD(Difetti, 250, txtDifetti, QLineEdit)
// The fields of this kind only, for the members of its form.
#define CONTRATTONSC_PROPRI(FIELD, FLAG, ARRAY) \
    CONTRATTONSC_PATENTE(FIELD, FLAG, ARRAY)    \
    CONTRATTONSC_LIVELLO(FIELD, FLAG, ARRAY)    \
    CONTRATTONSC_DIFETTI(FIELD, FLAG, ARRAY)

#define TRECCONTRATTONSC_FIELDS(FIELD, FLAG, ARRAY) \
    CONTRATTO_CLIENTE(FIELD, FLAG, ARRAY)           \
    CONTRATTONSC_PATENTE(FIELD, FLAG, ARRAY)        \
    CONTRATTO_CONDUCENTE(FIELD, FLAG, ARRAY)        \
    CONTRATTO_VEICOLO(FIELD, FLAG, ARRAY)           \
    CONTRATTO_PERIODO(FIELD, FLAG, ARRAY)           \
    CONTRATTONSC_LIVELLO(FIELD, FLAG, ARRAY)        \
    CONTRATTO_KM(FIELD, FLAG, ARRAY)                \
    CONTRATTONSC_DIFETTI(FIELD, FLAG, ARRAY)        \
    CONTRATTO_CHIUSURA(FIELD, FLAG, ARRAY)
DECLARE_RECORD(TRecContrattoNSC, TRECCONTRATTONSC_FIELDS, 5080, ARCHIVIO_ANNUALE(".nsc"))

// The fixed-width list line of a contract: number and date, customer, fiscal
// code, rental period, plate and total.
QString RigaElencoContratti(const TRecContrattoNSC &r);
