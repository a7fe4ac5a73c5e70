#pragma once
// The field blocks that quote and transport-document records share.
#include "common/Record.h"

// The fields every document record starts with, and those after the block of
// its own kind: lines stored column by column, totals, notes, flag.
#define DOCUMENTO_TESTA(FIELD, FLAG, ARRAY)                                                        \
    FIELD(NumFatt, 30, "txtNumFatt")                                                               \
    FIELD(Data, 20, "txtData")                                                                     \
    FIELD(Ditta, 50, "txtDitta")                                                                   \
    FIELD(ViaDitta, 50, "txtViaDitta")                                                             \
    FIELD(CapDitta, 12, "txtCapDitta")                                                             \
    FIELD(CittaDitta, 50, "txtCittaDitta")                                                         \
    FIELD(ProvDitta, 2, "txtProvDitta")                                                            \
    FIELD(IvaDitta, 30, "txtIvaDitta")                                                             \
    FIELD(CodFiscDitta, 30, "txtCodFiscDitta")                                                     \
    ARRAY(Libero, 2, 50, "txtLibero%1")                                                            \
    FIELD(Cliente, 50, "txtCliente")                                                               \
    FIELD(ViaCliente, 50, "txtViaCliente")                                                         \
    FIELD(CapCliente, 12, "txtCapCliente")                                                         \
    FIELD(CittaCliente, 50, "txtCittaCliente")                                                     \
    FIELD(ProvCliente, 2, "txtProvCliente")                                                        \
    FIELD(IvaCliente, 30, "txtIvaCliente")                                                         \
    FIELD(CodFiscCliente, 30, "txtCodFiscCliente")                                                 \
    FIELD(Riferimenti, 50, "txtRiferimenti")                                                       \
    FIELD(Pagamento, 50, "txtPagamento")                                                           \
    FIELD(Banca, 50, "txtBanca")                                                                   \
    FIELD(Iban, 50, "txtIban")

#define DOCUMENTO_RIGHE(FIELD, FLAG, ARRAY)                                                        \
    ARRAY(Quant, 30, 6, "txtQuant%1")                                                              \
    ARRAY(Codice, 30, 20, "txtCodice%1")                                                           \
    ARRAY(Desc, 30, 55, "txtDesc%1")                                                               \
    ARRAY(Prezzo, 30, 10, "txtPrezzo%1")                                                           \
    ARRAY(PercSconto, 30, 6, "txtPercSconto%1")                                                    \
    ARRAY(Importo, 30, 10, "txtImporto%1")                                                         \
    ARRAY(Esente, 30, 2, "chkEs%1")                                                                \
    FIELD(TotImponibile, 10, "txtTotImponibile")                                                   \
    FIELD(PercIva, 10, "txtPercIva")                                                               \
    FIELD(TotImposta, 10, "txtTotImposta")                                                         \
    FIELD(TotIva, 10, "txtTotIva")                                                                 \
    FIELD(TotEsente, 10, "txtTotEsente")                                                           \
    FIELD(TotFattura, 10, "txtTotFattura")                                                         \
    FIELD(Note, 250, "txtNote")                                                                    \
    FLAG(Saldata, "chkSaldata")
