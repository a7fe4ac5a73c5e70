#pragma once
// The record of a contract with driver, in a yearly archive.
#include "common/storage/Record.h"
#include "contracts/RecContratto.h"

#include <QString>

// The second driver, after the driver.
#define CONTRATTONCC_CONDUCENTESUP(FIELD, FLAG, ARRAY) FIELD(ConducenteSup, 250, txtConducenteSup, QLineEdit)
// The daily charge, after the amounts.
#define CONTRATTONCC_ADDEBITO(FIELD, FLAG, ARRAY) FIELD(Addebito, 10, txtAddebito, QLineEdit)
// The planned distance, after the period.
#define CONTRATTONCC_KMPREVISTI(FIELD, FLAG, ARRAY) FIELD(KmPrevisti, 20, txtKmPrevisti, QLineEdit)
// The fields of this kind only, for the members of its form.
#define CONTRATTONCC_PROPRI(FIELD, FLAG, ARRAY)      \
    CONTRATTONCC_CONDUCENTESUP(FIELD, FLAG, ARRAY)   \
    CONTRATTONCC_ADDEBITO(FIELD, FLAG, ARRAY)        \
    CONTRATTONCC_KMPREVISTI(FIELD, FLAG, ARRAY)

#define TRECCONTRATTONCC_FIELDS(FIELD, FLAG, ARRAY) \
    CONTRATTO_CLIENTE(FIELD, FLAG, ARRAY)           \
    CONTRATTO_CONDUCENTE(FIELD, FLAG, ARRAY)        \
    CONTRATTONCC_CONDUCENTESUP(FIELD, FLAG, ARRAY)  \
    CONTRATTO_VEICOLO(FIELD, FLAG, ARRAY)           \
    CONTRATTONCC_ADDEBITO(FIELD, FLAG, ARRAY)       \
    CONTRATTO_PERIODO(FIELD, FLAG, ARRAY)           \
    CONTRATTONCC_KMPREVISTI(FIELD, FLAG, ARRAY)     \
    CONTRATTO_KM(FIELD, FLAG, ARRAY)                \
    CONTRATTO_CHIUSURA(FIELD, FLAG, ARRAY)
DECLARE_RECORD(TRecContrattoNCC, TRECCONTRATTONCC_FIELDS, 4896, ARCHIVIO_ANNUALE(".ncc"))

// The fixed-width list line of a contract: number and date, customer, fiscal
// code, rental period, plate and total.
QString RigaElencoContratti(const TRecContrattoNCC &r);
