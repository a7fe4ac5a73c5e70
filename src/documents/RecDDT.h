#pragma once
// The transport document record of a yearly archive.
#include "common/storage/Record.h"
#include "documents/RecDocumento.h"

#include <QString>

// The transport block, between the header and the lines.
#define DDT_TRASPORTO(FIELD, FLAG, ARRAY)            \
    FIELD(Vettore, 50, memVettore, QLabel)           \
    FIELD(Destinazione, 50, memDestinazione, QLabel) \
    FIELD(Causale, 50, memCausale, QLabel)           \
    FIELD(Aspetto, 50, memAspetto, QLabel)           \
    FIELD(OraPartenza, 50, memOraPartenza, QLabel)   \
    FIELD(OraConsegna, 50, memOraConsegna, QLabel)   \
    FIELD(Porto, 30, memPorto, QLabel)

#define TRECDDT_FIELDS(FIELD, FLAG, ARRAY)           \
    DOCUMENTO_TESTA(FIELD, FLAG, ARRAY)              \
    DDT_TRASPORTO(FIELD, FLAG, ARRAY)                \
    DOCUMENTO_RIGHE(FIELD, FLAG, ARRAY)
DECLARE_RECORD(TRecDDT, TRECDDT_FIELDS, 4957, ARCHIVIO_ANNUALE(".ddt"))

// The list line of a document ("DDT n. ..."): number and date, customer, VAT
// number, references and total.
QString RigaElencoDDT(const TRecDDT &r);
