/*
 * Defines the fields of a rate card once, as a macro list that other code expands. DECLARE_RECORD
 * builds the stored record from it, and the register form passes the same list to CONTROLLI_SCHEDA
 * for its inputs. A change here therefore touches both the archive layout and the form.
 */
#pragma once
// The rate card record and its archive.
#include "common/storage/Record.h"

#include <QString>

// FIELD gives a name, a width, the input's object name and its widget class. ARRAY gives a name, a
// count, a width and a name pattern.
#define TRECTARIFFA_FIELDS(FIELD, FLAG, ARRAY)             \
    FIELD(Tariffa, 50, txtTariffa, QComboBox)              \
    FIELD(Descrizione, 55, txtDescrizione, QLineEdit)      \
    FIELD(Codice, 20, txtCodice, QLineEdit)                \
    FIELD(Importo, 10, txtImporto, QLineEdit)              \
    FIELD(Conteggio, 250, txtConteggio, QLineEdit)         \
    FIELD(Eccedenza, 250, txtEccedenza, QLineEdit)         \
    FIELD(Veicolo, 50, txtVeicolo, QComboBox)              \
    FIELD(Classe, 50, txtClasse, QComboBox)                \
    FIELD(Alimentazione, 50, txtAlimentazione, QComboBox)  \
    FIELD(Posti, 30, txtPosti, QLineEdit)                  \
    FIELD(Ritiro, 250, txtRitiro, QLineEdit)               \
    FIELD(Riconsegna, 250, txtRiconsegna, QLineEdit)       \
    FIELD(Listino, 50, txtListino, QLineEdit)              \
    FIELD(PrezzoList, 10, txtPrezzoList, QLineEdit)        \
    FIELD(DescList, 55, txtDescList, QLineEdit)            \
    FIELD(Pagamento, 50, txtPagamento, QLineEdit)          \
    FIELD(Banca, 50, txtBanca, QLineEdit)                  \
    FIELD(Cauzione, 50, txtCauzione, QLineEdit)            \
    FIELD(Iban, 27, txtIban, QLineEdit)                    \
    FIELD(Intestatario, 50, txtIntestatario, QLineEdit)    \
    FIELD(Note, 250, txtNote, QLineEdit)                   \
    FIELD(Patente, 30, txtPatente, QLineEdit)              \
    FIELD(Documenti, 250, txtDocumenti, QLineEdit)         \
    FIELD(Assicurazioni, 250, txtAssicurazioni, QLineEdit) \
    FIELD(Requisiti, 250, txtRequisiti, QLineEdit)         \
    ARRAY(File, 3, 250, "lblFile%1")                       \
    ARRAY(Desc, 3, 250, "lblDesc%1")
// The 25 single widths add up to 2687 and the two arrays to 1500; one more byte for each of the 31
// strings makes 4218. A new field or a changed width changes this number.
DECLARE_RECORD(TRecTariffa, TRECTARIFFA_FIELDS, 4218, ARCHIVIO("Tariffario.pro"))

// The rate card archive beside the program.
inline QString ArchivioTariffario() { return TRecTariffa::Archivio(); }

// The list line of a rate card: code, type, description, vehicle, class,
// seats (each cut or padded to its column) and the amount.
QString RigaElencoTariffe(const TRecTariffa &r);
