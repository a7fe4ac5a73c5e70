#pragma once
// The quote record of a yearly archive.
#include "common/storage/Record.h"
#include "documents/RecDocumento.h"

#include <QString>

// The vehicle block, between the header and the lines.
#define PREVENTIVO_VEICOLO(FIELD, FLAG, ARRAY)               \
    FIELD(Veicolo, 50, memVeicolo, QLabel)                   \
    FIELD(Marca, 50, memMarca, QLabel)                       \
    FIELD(Colore, 50, memColore, QLabel)                     \
    FIELD(Immatricolazione, 30, memImmatricolazione, QLabel) \
    FIELD(Alimentazione, 50, memAlimentazione, QLabel)       \
    FIELD(Targa, 30, memTarga, QLabel)

#define TRECPREVENTIVO_FIELDS(FIELD, FLAG, ARRAY)            \
    DOCUMENTO_TESTA(FIELD, FLAG, ARRAY)                      \
    PREVENTIVO_VEICOLO(FIELD, FLAG, ARRAY)                   \
    DOCUMENTO_RIGHE(FIELD, FLAG, ARRAY)
DECLARE_RECORD(TRecPreventivo, TRECPREVENTIVO_FIELDS, 4886, ARCHIVIO_ANNUALE(".pre"))

// The list line of a document ("Prev. n. ..."): number and date, customer, VAT
// number, references and total.
QString RigaElencoPreventivi(const TRecPreventivo &r);
