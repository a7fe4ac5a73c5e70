#pragma once
// The record of a contract with driver, in a yearly archive.
#include "common/Record.h"

#include <QString>

#define TRECCONTRATTONCC_FIELDS(FIELD, FLAG, ARRAY)  \
    FIELD(Ditta, 250, "txtDitta")                     \
    FIELD(NumContratto, 30, "txtNumContratto")        \
    FIELD(Data, 10, "txtData")                        \
    FIELD(Luogo, 30, "txtLuogo")                      \
    FIELD(Cliente, 50, "txtCliente")                  \
    FIELD(Sesso, 1, "txtSesso")                       \
    FIELD(IndirizzoRes, 50, "txtIndirizzoRes")        \
    FIELD(ComuneRes, 50, "txtComuneRes")              \
    FIELD(ProvRes, 2, "txtProvRes")                   \
    FIELD(CapRes, 5, "txtCapRes")                     \
    FIELD(CodFisc, 16, "txtCodFisc")                  \
    FIELD(Recapito, 50, "txtRecapito")                \
    FIELD(DataNasc, 30, "txtDataNasc")                \
    FIELD(ComuneNasc, 50, "txtComuneNasc")            \
    FIELD(ProvNasc, 2, "txtProvNasc")                 \
    FIELD(Conducente, 250, "txtConducente")           \
    FIELD(ConducenteSup, 250, "txtConducenteSup")     \
    FIELD(Veicolo, 50, "txtVeicolo")                  \
    FIELD(Marca, 50, "txtMarca")                      \
    FIELD(Colore, 50, "txtColore")                    \
    FIELD(Alimentazione, 50, "txtAlimentazione")      \
    FIELD(Targa, 30, "txtTarga")                      \
    FIELD(Posti, 30, "txtPosti")                      \
    FIELD(Impianti, 250, "txtImpianti")               \
    FIELD(Tariffa, 50, "txtTariffa")                  \
    FIELD(Conteggio, 250, "txtConteggio")             \
    FIELD(Eccedenza, 250, "txtEccedenza")             \
    FIELD(Importo, 10, "txtImporto")                  \
    FIELD(Totale, 10, "txtTotale")                    \
    FIELD(Addebito, 10, "txtAddebito")                \
    FIELD(DataInizio, 10, "txtDataInizio")            \
    FIELD(OraInizio, 5, "txtOraInizio")               \
    FIELD(SedeRit, 50, "txtSedeRit")                  \
    FIELD(DataFine, 10, "txtDataFine")                \
    FIELD(OraFine, 5, "txtOraFine")                   \
    FIELD(SedeRic, 50, "txtSedeRic")                  \
    FIELD(TotGiorni, 5, "txtTotGiorni")               \
    FIELD(KmPrevisti, 20, "txtKmPrevisti")            \
    FIELD(KmParte, 20, "txtKmParte")                  \
    FIELD(KmRientro, 20, "txtKmRientro")              \
    FIELD(Cauzione, 10, "txtCauzione")                \
    FIELD(Pagamento, 250, "txtPagamento")             \
    FIELD(Foro, 50, "txtForo")                        \
    FIELD(Assicurazioni, 250, "txtAssicurazioni")     \
    FIELD(Privacy, 120, "txtPrivacy")                 \
    FIELD(Note, 250, "txtNote")                       \
    FLAG(DaSaldare, "chkDaSaldare")                   \
    ARRAY(File, 3, 250, "lblFile%1")                  \
    ARRAY(Desc, 3, 250, "lblDesc%1")
DECLARE_RECORD(TRecContrattoNCC, TRECCONTRATTONCC_FIELDS, 4896, ARCHIVIO_ANNUALE(".ncc"))

// The fixed-width list line of a contract: number and date, customer, fiscal
// code, rental period, plate and total.
QString RigaElencoContratti(const TRecContrattoNCC &r);
