#pragma once
// The quote record of a yearly archive.
#include "common/Record.h"
#include "documents/RecDocumento.h"

#include <QString>

#define TRECPREVENTIVO_FIELDS(FIELD, FLAG, ARRAY)                                                  \
    DOCUMENTO_TESTA(FIELD, FLAG, ARRAY)                                                            \
    FIELD(Veicolo, 50, "memVeicolo")                                                               \
    FIELD(Marca, 50, "memMarca")                                                                   \
    FIELD(Colore, 50, "memColore")                                                                 \
    FIELD(Immatricolazione, 30, "memImmatricolazione")                                             \
    FIELD(Alimentazione, 50, "memAlimentazione")                                                   \
    FIELD(Targa, 30, "memTarga")                                                                   \
    DOCUMENTO_RIGHE(FIELD, FLAG, ARRAY)
DECLARE_RECORD(TRecPreventivo, TRECPREVENTIVO_FIELDS, 4886, ARCHIVIO_ANNUALE(".pre"))

// The list line of a document ("Prev. n. ..."): number and date, customer, VAT
// number, references and total.
QString RigaElencoPreventivi(const TRecPreventivo &r);
