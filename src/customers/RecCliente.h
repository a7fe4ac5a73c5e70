#pragma once
// The customer record and its archive.
#include "common/storage/Record.h"
#include "common/text/Testo.h"

#include <QString>

#define TRECCLIENTE_FIELDS(FIELD, FLAG, ARRAY)          \
    FIELD(Cognome, 50, txtCognome, QLineEdit)           \
    FIELD(Nome, 50, txtNome, QLineEdit)                 \
    FIELD(Ditta, 50, txtDitta, QLineEdit)               \
    FIELD(Sesso, 1, txtSesso, QLineEdit)                \
    FIELD(Recapito, 50, txtRecapito, QLineEdit)         \
    FIELD(IndirizzoRes, 50, txtIndirizzoRes, QLineEdit) \
    FIELD(ProvRes, 2, txtProvRes, QComboBox)            \
    FIELD(ComuneRes, 50, txtComuneRes, QLineEdit)       \
    FIELD(CapRes, 5, txtCapRes, QLineEdit)              \
    FIELD(DataNasc, 30, txtDataNasc, QLineEdit)         \
    FIELD(ComuneNasc, 50, txtComuneNasc, QLineEdit)     \
    FIELD(ProvNasc, 2, txtProvNasc, QComboBox)          \
    FIELD(TelCasa, 30, txtTelCasa, QLineEdit)           \
    FIELD(TelUff, 30, txtTelUff, QLineEdit)             \
    FIELD(TelCel, 30, txtTelCel, QLineEdit)             \
    FIELD(Pec, 60, txtPec, QLineEdit)                   \
    FIELD(Email, 50, txtEmail, QLineEdit)               \
    FIELD(CodFisc, 16, txtCodFisc, QLineEdit)           \
    FIELD(Carta, 30, txtCarta, QLineEdit)               \
    FIELD(ScadeCarta, 30, txtScadeCarta, QLineEdit)     \
    FIELD(PartitaIva, 11, txtPartitaIva, QLineEdit)     \
    FIELD(Iban, 27, txtIban, QLineEdit)                 \
    FIELD(TipoPat, 30, txtTipoPat, QLineEdit)           \
    FIELD(NumPat, 50, txtNumPat, QLineEdit)             \
    FIELD(EnteRil, 50, txtEnteRil, QLineEdit)           \
    FIELD(DataRil, 10, txtDataRil, QLineEdit)           \
    FIELD(DataSca, 10, txtDataSca, QLineEdit)           \
    FIELD(Conducente, 250, txtConducente, QLineEdit)    \
    FIELD(Questioni, 250, txtQuestioni, QLineEdit)      \
    FIELD(Note, 250, txtNote, QLineEdit)                \
    FIELD(CodiceDest, 7, txtCodiceDest, QLineEdit)      \
    FLAG(Ricontatta, chkRicontatta, QCheckBox)          \
    ARRAY(File, 3, 250, "lblFile%1")                    \
    ARRAY(Desc, 3, 250, "lblDesc%1")
DECLARE_RECORD(TRecCliente, TRECCLIENTE_FIELDS, 3151, ARCHIVIO("Clienti.pro"))

// The customer archive beside the program.
inline QString ArchivioClienti() { return TRecCliente::Archivio(); }
// The list line of a customer: name, phone, fiscal code and licence type in
// fixed columns (99 characters), then the note whole.
QString RigaElencoClienti(const TRecCliente &r);
// The same line with the pending issues in place of the note.
QString RigaRicontattaClienti(const TRecCliente &r);
// Surname and name, each trimmed, with a blank between them.
inline QString CognomeNome(const TRecCliente &r) { return Trim(r.Cognome) + u' ' + Trim(r.Nome); }
