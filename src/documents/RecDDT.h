#pragma once
// The transport document record of a yearly archive.
#include "common/Record.h"
#include "documents/RecDocumento.h"

#include <QString>

#define TRECDDT_FIELDS(FIELD, FLAG, ARRAY)                                                         \
    DOCUMENTO_TESTA(FIELD, FLAG, ARRAY)                                                            \
    FIELD(Vettore, 50, "memVettore")                                                               \
    FIELD(Destinazione, 50, "memDestinazione")                                                     \
    FIELD(Causale, 50, "memCausale")                                                               \
    FIELD(Aspetto, 50, "memAspetto")                                                               \
    FIELD(OraPartenza, 50, "memOraPartenza")                                                       \
    FIELD(OraConsegna, 50, "memOraConsegna")                                                       \
    FIELD(Porto, 30, "memPorto")                                                                   \
    DOCUMENTO_RIGHE(FIELD, FLAG, ARRAY)
DECLARE_RECORD(TRecDDT, TRECDDT_FIELDS, 4957, ARCHIVIO_ANNUALE(".ddt"))

// The list line of a document ("DDT n. ..."): number and date, customer, VAT
// number, references and total.
QString RigaElencoDDT(const TRecDDT &r);
