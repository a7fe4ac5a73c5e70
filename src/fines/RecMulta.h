#pragma once
// The fine record and its archive.
#include "common/Record.h"

#include <QString>

#define TRECMULTA_FIELDS(FIELD, FLAG, ARRAY)       \
    FIELD(Ditta, 250, "txtDitta")                  \
    FIELD(NomeCont, 50, "txtNomeCont")             \
    FIELD(TelCont, 50, "txtTelCont")               \
    FIELD(NumVerb, 50, "txtNumVerb")               \
    FIELD(DataVerb, 10, "txtDataVerb")             \
    FIELD(EnteVerb, 50, "txtEnteVerb")             \
    FIELD(CittaVerb, 50, "txtCittaVerb")           \
    FIELD(Agente, 50, "txtAgente")                 \
    FIELD(DataNot, 10, "txtDataNot")               \
    FIELD(Importo, 10, "txtImporto")               \
    FIELD(Proprietario, 250, "txtProprietario")    \
    FIELD(Cliente, 50, "txtCliente")               \
    FIELD(IndirizzoRes, 50, "txtIndirizzoRes")     \
    FIELD(ComuneRes, 50, "txtComuneRes")           \
    FIELD(ProvRes, 2, "txtProvRes")                \
    FIELD(CapRes, 5, "txtCapRes")                  \
    FIELD(CodFisc, 16, "txtCodFisc")               \
    FIELD(Recapito, 50, "txtRecapito")             \
    FIELD(DataNasc, 30, "txtDataNasc")             \
    FIELD(ComuneNasc, 50, "txtComuneNasc")         \
    FIELD(ProvNasc, 2, "txtProvNasc")              \
    FIELD(NumContratto, 50, "txtNumContratto")     \
    FIELD(DataContratto, 10, "txtDataContratto")   \
    FIELD(DataInizio, 10, "txtDataInizio")         \
    FIELD(OraInizio, 5, "txtOraInizio")            \
    FIELD(DataFine, 10, "txtDataFine")             \
    FIELD(OraFine, 5, "txtOraFine")                \
    FIELD(Veicolo, 50, "txtVeicolo")               \
    FIELD(Marca, 50, "txtMarca")                   \
    FIELD(Modello, 50, "txtModello")               \
    FIELD(Targa, 30, "txtTarga")                   \
    FIELD(Infrazione, 250, "txtInfrazione")        \
    FIELD(Articolo, 50, "txtArticolo")             \
    FIELD(DataInf, 10, "txtDataInf")               \
    FIELD(OraInf, 5, "txtOraInf")                  \
    FIELD(Esito, 50, "txtEsito")                   \
    FIELD(Luogo, 50, "txtLuogo")                   \
    FIELD(Data, 10, "txtData")                     \
    FIELD(Firma, 50, "txtFirma")                   \
    FLAG(Sospeso, "chkSospeso")                    \
    ARRAY(File, 3, 250, "lblFile%1")               \
    ARRAY(Desc, 3, 250, "lblDesc%1")
DECLARE_RECORD(TRecMulta, TRECMULTA_FIELDS, 3428, ARCHIVIO("Multe.pro"))

// The list line of a fine, in the search and in the pending appeals.
QString RigaElencoMulte(const TRecMulta &r);
