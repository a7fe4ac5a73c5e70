/*
 * Describes the shared fields once, as lists of macro calls that each user expands with its own
 * FIELD, FLAG and ARRAY. An entry ties a record field and its size to a form control, or, for an
 * array, to a numbered pattern of control names. Both records place their own block between these
 * two, so a change of size or order here alters the layout of both, while their total sizes, 4886
 * and 4957, are written separately beside each declaration.
 */
#pragma once
// The field blocks that quote and transport-document records share.
#include "common/storage/Record.h"

// The fields every document record starts with, and those after the block of
// its own kind: lines stored column by column, totals, notes, flag.
#define DOCUMENTO_TESTA(FIELD, FLAG, ARRAY)                 \
    FIELD(NumFatt, 30, txtNumFatt, QLineEdit)               \
    FIELD(Data, 20, txtData, QLineEdit)                     \
    FIELD(Ditta, 50, txtDitta, QLineEdit)                   \
    FIELD(ViaDitta, 50, txtViaDitta, QLineEdit)             \
    FIELD(CapDitta, 12, txtCapDitta, QLineEdit)             \
    FIELD(CittaDitta, 50, txtCittaDitta, QLineEdit)         \
    FIELD(ProvDitta, 2, txtProvDitta, QComboBox)            \
    FIELD(IvaDitta, 30, txtIvaDitta, QLineEdit)             \
    FIELD(CodFiscDitta, 30, txtCodFiscDitta, QLineEdit)     \
    ARRAY(Libero, 2, 50, "txtLibero%1")                     \
    FIELD(Cliente, 50, txtCliente, QLineEdit)               \
    FIELD(ViaCliente, 50, txtViaCliente, QLineEdit)         \
    FIELD(CapCliente, 12, txtCapCliente, QLineEdit)         \
    FIELD(CittaCliente, 50, txtCittaCliente, QLineEdit)     \
    FIELD(ProvCliente, 2, txtProvCliente, QComboBox)        \
    FIELD(IvaCliente, 30, txtIvaCliente, QLineEdit)         \
    FIELD(CodFiscCliente, 30, txtCodFiscCliente, QLineEdit) \
    FIELD(Riferimenti, 50, txtRiferimenti, QLineEdit)       \
    FIELD(Pagamento, 50, txtPagamento, QLineEdit)           \
    FIELD(Banca, 50, txtBanca, QLineEdit)                   \
    FIELD(Iban, 50, txtIban, QLineEdit)

// Row k of the table is spread over seven arrays, one element in each, so all seven need the same
// count of 30. Their declared sizes add up to 30 × 109 = 3270, the largest share of the record.
#define DOCUMENTO_RIGHE(FIELD, FLAG, ARRAY)                 \
    ARRAY(Quant, 30, 6, "txtQuant%1")                       \
    ARRAY(Codice, 30, 20, "txtCodice%1")                    \
    ARRAY(Desc, 30, 55, "txtDesc%1")                        \
    ARRAY(Prezzo, 30, 10, "txtPrezzo%1")                    \
    ARRAY(PercSconto, 30, 6, "txtPercSconto%1")             \
    ARRAY(Importo, 30, 10, "txtImporto%1")                  \
    ARRAY(Esente, 30, 2, "chkEs%1")                         \
    FIELD(TotImponibile, 10, txtTotImponibile, QLabel)      \
    FIELD(PercIva, 10, txtPercIva, QLineEdit)               \
    FIELD(TotImposta, 10, txtTotImposta, QLabel)            \
    FIELD(TotIva, 10, txtTotIva, QLabel)                    \
    FIELD(TotEsente, 10, txtTotEsente, QLabel)              \
    FIELD(TotFattura, 10, txtTotFattura, QLabel)            \
    FIELD(Note, 250, txtNote, QLineEdit)                    \
    FLAG(Saldata, chkSaldata, QCheckBox)
