#pragma once
// The vehicle record and its archive.
#include "common/storage/Record.h"
#include "common/text/Testo.h"

#include <QString>

class QWidget;

#define TRECAUTOMEZZO_FIELDS(FIELD, FLAG, ARRAY)                \
    FIELD(Veicolo, 50, txtVeicolo, QComboBox)                   \
    FIELD(Marca, 50, txtMarca, QLineEdit)                       \
    FIELD(Modello, 50, txtModello, QLineEdit)                   \
    FIELD(Colore, 50, txtColore, QLineEdit)                     \
    FIELD(Alimentazione, 50, txtAlimentazione, QComboBox)       \
    FIELD(Targa, 30, txtTarga, QLineEdit)                       \
    FIELD(Impianti, 250, txtImpianti, QLineEdit)                \
    FIELD(Telaio, 50, txtTelaio, QLineEdit)                     \
    FIELD(Immatricolazione, 30, txtImmatricolazione, QLineEdit) \
    FIELD(Cilindrata, 30, txtCilindrata, QLineEdit)             \
    FIELD(Cavalli, 30, txtCavalli, QLineEdit)                   \
    FIELD(DataAcq, 30, txtDataAcq, QLineEdit)                   \
    FIELD(PrezzoAcq, 30, txtPrezzoAcq, QLineEdit)               \
    FIELD(Telepass, 50, txtTelepass, QLineEdit)                 \
    FIELD(Posti, 30, txtPosti, QLineEdit)                       \
    FIELD(Peso, 30, txtPeso, QLineEdit)                         \
    FIELD(Viacard, 50, txtViacard, QLineEdit)                   \
    FIELD(Litro, 30, txtLitro, QLineEdit)                       \
    FIELD(Uso, 50, txtUso, QLineEdit)                           \
    FIELD(Pneumatici, 120, txtPneumatici, QLineEdit)            \
    FIELD(Assi, 30, txtAssi, QLineEdit)                         \
    FIELD(Ambientale, 30, txtAmbientale, QLineEdit)             \
    FIELD(Officina, 250, txtOfficina, QLineEdit)                \
    FIELD(Compagnia, 50, txtCompagnia, QLineEdit)               \
    FIELD(Incidenti, 250, txtIncidenti, QLineEdit)              \
    FIELD(Stato, 30, txtStato, QComboBox)                       \
    FIELD(Conducente, 50, txtConducente, QLineEdit)             \
    FIELD(CodFisc, 16, txtCodFisc, QLineEdit)                   \
    FIELD(Recapito, 50, txtRecapito, QLineEdit)                 \
    FLAG(Disponibile, chkDisponibile, QCheckBox)                \
    FIELD(Note, 250, txtNote, QLineEdit)                        \
    ARRAY(File, 3, 250, "lblFile%1")                            \
    ARRAY(Desc, 3, 250, "lblDesc%1")
DECLARE_RECORD(TRecAutomezzo, TRECAUTOMEZZO_FIELDS, 3635, ARCHIVIO("Flotta_Automezzi.pro"))

// The vehicle archive beside the program.
inline QString ArchivioFlotta() { return TRecAutomezzo::Archivio(); }
// Make and model, each trimmed, with a blank between them.
inline QString MarcaModello(const TRecAutomezzo &r) { return Trim(r.Marca) + u' ' + Trim(r.Modello); }

// Writes what a booking or a maintenance card takes of a stored vehicle into
// the card's controls of the same names: vehicle, make, model, colour, fuel
// and plate, each trimmed.
void ScriviVeicolo(const TRecAutomezzo &r, QWidget *txtVeicolo, QWidget *txtMarca, QWidget *txtModello,
                   QWidget *txtColore, QWidget *txtAlimentazione, QWidget *txtTarga);

// The list line of a vehicle: make and model, plate, owner, phone, the note.
QString RigaElencoAutomezzi(const TRecAutomezzo &r);
