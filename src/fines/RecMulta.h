/*
 * Holds one list of the fields of a fine, from which the record, its field definitions and the
 * controls of the fine form are all generated. Because they share the list, a field and its
 * control cannot drift apart.
 */
#pragma once
// The fine record and its archive.
#include "common/storage/Record.h"

#include <QString>

// FIELD gives the record member, its capacity in characters, the control that shows it and the
// class of that control; FLAG has no capacity, and ARRAY gives a count, the capacity of each entry
// and a numbered label name, "lblFile%1". The order is the order of the record. Adding, moving or
// resizing an entry changes the layout of the archive, so records already stored would no longer
// match.
#define TRECMULTA_FIELDS(FIELD, FLAG, ARRAY)              \
    FIELD(Ditta, 250, txtDitta, QLineEdit)                \
    FIELD(NomeCont, 50, txtNomeCont, QLineEdit)           \
    FIELD(TelCont, 50, txtTelCont, QLineEdit)             \
    FIELD(NumVerb, 50, txtNumVerb, QLineEdit)             \
    FIELD(DataVerb, 10, txtDataVerb, QLineEdit)           \
    FIELD(EnteVerb, 50, txtEnteVerb, QLineEdit)           \
    FIELD(CittaVerb, 50, txtCittaVerb, QLineEdit)         \
    FIELD(Agente, 50, txtAgente, QLineEdit)               \
    FIELD(DataNot, 10, txtDataNot, QLineEdit)             \
    FIELD(Importo, 10, txtImporto, QLineEdit)             \
    FIELD(Proprietario, 250, txtProprietario, QLineEdit)  \
    FIELD(Cliente, 50, txtCliente, QLineEdit)             \
    FIELD(IndirizzoRes, 50, txtIndirizzoRes, QLineEdit)   \
    FIELD(ComuneRes, 50, txtComuneRes, QLineEdit)         \
    FIELD(ProvRes, 2, txtProvRes, QComboBox)              \
    FIELD(CapRes, 5, txtCapRes, QLineEdit)                \
    FIELD(CodFisc, 16, txtCodFisc, QLineEdit)             \
    FIELD(Recapito, 50, txtRecapito, QLineEdit)           \
    FIELD(DataNasc, 30, txtDataNasc, QLineEdit)           \
    FIELD(ComuneNasc, 50, txtComuneNasc, QLineEdit)       \
    FIELD(ProvNasc, 2, txtProvNasc, QComboBox)            \
    FIELD(NumContratto, 50, txtNumContratto, QLineEdit)   \
    FIELD(DataContratto, 10, txtDataContratto, QLineEdit) \
    FIELD(DataInizio, 10, txtDataInizio, QLineEdit)       \
    FIELD(OraInizio, 5, txtOraInizio, QLineEdit)          \
    FIELD(DataFine, 10, txtDataFine, QLineEdit)           \
    FIELD(OraFine, 5, txtOraFine, QLineEdit)              \
    FIELD(Veicolo, 50, txtVeicolo, QComboBox)             \
    FIELD(Marca, 50, txtMarca, QLineEdit)                 \
    FIELD(Modello, 50, txtModello, QLineEdit)             \
    FIELD(Targa, 30, txtTarga, QLineEdit)                 \
    FIELD(Infrazione, 250, txtInfrazione, QLineEdit)      \
    FIELD(Articolo, 50, txtArticolo, QLineEdit)           \
    FIELD(DataInf, 10, txtDataInf, QLineEdit)             \
    FIELD(OraInf, 5, txtOraInf, QLineEdit)                \
    FIELD(Esito, 50, txtEsito, QLineEdit)                 \
    FIELD(Luogo, 50, txtLuogo, QLineEdit)                 \
    FIELD(Data, 10, txtData, QLineEdit)                   \
    FIELD(Firma, 50, txtFirma, QLineEdit)                 \
    FLAG(Sospeso, chkSospeso, QCheckBox)                  \
    ARRAY(File, 3, 250, "lblFile%1")                      \
    ARRAY(Desc, 3, 250, "lblDesc%1")
// The size can be checked by hand: the 39 text fields hold 1880 characters and take one byte more
// each, 1919 in all; the six array entries take 251 each, 1506 together; the flag takes the last
// 3. 1919 + 1506 + 3 = 3428.
DECLARE_RECORD(TRecMulta, TRECMULTA_FIELDS, 3428, ARCHIVIO("Multe.pro"))

// The list line of a fine, in the search and in the pending appeals.
QString RigaElencoMulte(const TRecMulta &r);
