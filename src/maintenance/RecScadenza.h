/*
 * Describes one maintenance deadline as a single list of fields, from which the record is declared
 * here and its field table defined in the source file. Each entry names a field, its width and the
 * form control that carries it, so card and archive stay in step.
 */
#pragma once
// The maintenance deadline record of a yearly archive.
#include "common/storage/Record.h"

#include <QString>

// Data and Ora repeat what Giorno, Mese, Anno, OreApp and MinutiApp hold. The form composes them
// into labels before a save, and the lists, the sort key and the alert read them, so the two sets
// have to agree. The control names must match members of the maintenance form.
#define TRECSCADENZA_FIELDS(FIELD, FLAG, ARRAY)           \
    FIELD(Giorno, 2, txtGiorno, QComboBox)                \
    FIELD(Mese, 10, txtMese, QComboBox)                   \
    FIELD(Anno, 4, lblAnno, QLabel)                       \
    FIELD(Data, 10, lblData, QLabel)                      \
    FIELD(OreApp, 2, txtOreApp, QComboBox)                \
    FIELD(MinutiApp, 2, txtMinutiApp, QComboBox)          \
    FIELD(Ora, 5, lblOra, QLabel)                         \
    FIELD(Avviso, 3, txtAvviso, QLineEdit)                \
    FIELD(Conducente, 50, txtConducente, QLineEdit)       \
    FIELD(CodFisc, 16, txtCodFisc, QLineEdit)             \
    FIELD(Recapito, 50, txtRecapito, QLineEdit)           \
    FIELD(Veicolo, 50, txtVeicolo, QLineEdit)             \
    FIELD(Marca, 50, txtMarca, QLineEdit)                 \
    FIELD(Modello, 50, txtModello, QLineEdit)             \
    FIELD(Colore, 50, txtColore, QLineEdit)               \
    FIELD(Alimentazione, 50, txtAlimentazione, QLineEdit) \
    FIELD(Targa, 30, txtTarga, QLineEdit)                 \
    FIELD(Manutenzione, 50, txtManutenzione, QLineEdit)   \
    FIELD(Dettagli, 250, txtDettagli, QLineEdit)          \
    FIELD(Officina, 250, txtOfficina, QLineEdit)          \
    FIELD(Costo, 15, txtCosto, QLineEdit)                 \
    FIELD(Contatto, 50, txtContatto, QLineEdit)           \
    FIELD(Note, 250, txtNote, QLineEdit)                  \
    FLAG(DaConfermare, chkDaConfermare, QCheckBox)        \
    FLAG(Effettuata, chkEffettuata, QCheckBox)
DECLARE_RECORD(TRecScadenza, TRECSCADENZA_FIELDS, 1328, ARCHIVIO_ANNUALE(".sca"))

// Make and model, plate, date, time, owner, phone and maintenance type.
QString RigaElencoScadenze(const TRecScadenza &r);
