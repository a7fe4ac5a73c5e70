/*
 * The blocks are lists of entries and declare nothing by themselves: whoever expands one passes in
 * FIELD, FLAG and ARRAY and so decides what an entry becomes. A FIELD entry gives the record's
 * member, a number, the form's widget and that widget's class. One list can thus serve both the
 * record and the form, and a field is added or renamed in one place. Since the order of entries is
 * the stored order, moving an entry or a block changes the layout of existing archives.
 */
#pragma once
// The field blocks that the records of both kinds of contract share, in the
// order they are stored; each kind puts its own fields between them.
#include "common/storage/Record.h"

// Opens both records. After it they part: the contract without driver puts its licence fields
// here, the one with driver goes straight on to Conducente.
#define CONTRATTO_CLIENTE(FIELD, FLAG, ARRAY)           \
    FIELD(Ditta, 250, txtDitta, QLineEdit)              \
    FIELD(NumContratto, 30, txtNumContratto, QLineEdit) \
    FIELD(Data, 10, txtData, QLineEdit)                 \
    FIELD(Luogo, 30, txtLuogo, QLineEdit)               \
    FIELD(Cliente, 50, txtCliente, QLineEdit)           \
    FIELD(Sesso, 1, txtSesso, QLineEdit)                \
    FIELD(IndirizzoRes, 50, txtIndirizzoRes, QLineEdit) \
    FIELD(ComuneRes, 50, txtComuneRes, QLineEdit)       \
    FIELD(ProvRes, 2, txtProvRes, QComboBox)            \
    FIELD(CapRes, 5, txtCapRes, QLineEdit)              \
    FIELD(CodFisc, 16, txtCodFisc, QLineEdit)           \
    FIELD(Recapito, 50, txtRecapito, QLineEdit)         \
    FIELD(DataNasc, 30, txtDataNasc, QLineEdit)         \
    FIELD(ComuneNasc, 50, txtComuneNasc, QLineEdit)     \
    FIELD(ProvNasc, 2, txtProvNasc, QComboBox)

// A block of one field, so that a kind can add its own fields on either side: the licence before
// it, or ConducenteSup after it.
#define CONTRATTO_CONDUCENTE(FIELD, FLAG, ARRAY) \
    FIELD(Conducente, 250, txtConducente, QLineEdit)

// The contract with driver stores Addebito between this block and the period; the other kind has
// nothing in between.
#define CONTRATTO_VEICOLO(FIELD, FLAG, ARRAY)             \
    FIELD(Veicolo, 50, txtVeicolo, QComboBox)             \
    FIELD(Marca, 50, txtMarca, QLineEdit)                 \
    FIELD(Colore, 50, txtColore, QLineEdit)               \
    FIELD(Alimentazione, 50, txtAlimentazione, QComboBox) \
    FIELD(Targa, 30, txtTarga, QLineEdit)                 \
    FIELD(Posti, 30, txtPosti, QLineEdit)                 \
    FIELD(Impianti, 250, txtImpianti, QLineEdit)          \
    FIELD(Tariffa, 50, txtTariffa, QComboBox)             \
    FIELD(Conteggio, 250, txtConteggio, QLineEdit)        \
    FIELD(Eccedenza, 250, txtEccedenza, QLineEdit)        \
    FIELD(Importo, 10, txtImporto, QLineEdit)             \
    FIELD(Totale, 10, txtTotale, QLineEdit)

// Kept apart from the distances because both kinds insert a field between the two: KmPrevisti with
// driver, Livello without.
#define CONTRATTO_PERIODO(FIELD, FLAG, ARRAY)         \
    FIELD(DataInizio, 10, txtDataInizio, QLineEdit)   \
    FIELD(OraInizio, 5, txtOraInizio, QLineEdit)      \
    FIELD(SedeRit, 50, txtSedeRit, QLineEdit)         \
    FIELD(DataFine, 10, txtDataFine, QLineEdit)       \
    FIELD(OraFine, 5, txtOraFine, QLineEdit)          \
    FIELD(SedeRic, 50, txtSedeRic, QLineEdit)         \
    FIELD(TotGiorni, 5, txtTotGiorni, QLineEdit)

// Difetti follows here in the contract without driver; in the other kind the closing block comes
// next.
#define CONTRATTO_KM(FIELD, FLAG, ARRAY)              \
    FIELD(KmParte, 20, txtKmParte, QLineEdit)         \
    FIELD(KmRientro, 20, txtKmRientro, QLineEdit)     \
    FIELD(Cauzione, 10, txtCauzione, QLineEdit)

// FLAG takes no number, only the member, the check box and its class. ARRAY has no single widget:
// it gives a count of 3, a number for the elements and a name pattern whose %1 stands for the
// element.
#define CONTRATTO_CHIUSURA(FIELD, FLAG, ARRAY)            \
    FIELD(Pagamento, 250, txtPagamento, QLineEdit)        \
    FIELD(Foro, 50, txtForo, QLineEdit)                   \
    FIELD(Assicurazioni, 250, txtAssicurazioni, QLineEdit) \
    FIELD(Privacy, 120, txtPrivacy, QLineEdit)            \
    FIELD(Note, 250, txtNote, QLineEdit)                  \
    FLAG(DaSaldare, chkDaSaldare, QCheckBox)              \
    ARRAY(File, 3, 250, "lblFile%1")                      \
    ARRAY(Desc, 3, 250, "lblDesc%1")

// Every shared block, for the members of the form both kinds derive from.
#define CONTRATTO_COMUNI(FIELD, FLAG, ARRAY)  \
    CONTRATTO_CLIENTE(FIELD, FLAG, ARRAY)     \
    CONTRATTO_CONDUCENTE(FIELD, FLAG, ARRAY)  \
    CONTRATTO_VEICOLO(FIELD, FLAG, ARRAY)     \
    CONTRATTO_PERIODO(FIELD, FLAG, ARRAY)     \
    CONTRATTO_KM(FIELD, FLAG, ARRAY)          \
    CONTRATTO_CHIUSURA(FIELD, FLAG, ARRAY)
