#pragma once
// The booking record of a yearly archive.
#include "common/storage/Record.h"

#include <QLineEdit>
#include <functional>

#include <QString>

#define TRECPRENOTAZIONE_FIELDS(FIELD, FLAG, ARRAY)       \
    FIELD(GiornoRit, 2, txtGiornoRit, QComboBox)          \
    FIELD(MeseRit, 10, txtMeseRit, QComboBox)             \
    FIELD(AnnoRit, 4, lblAnnoRit, QLabel)                 \
    FIELD(DataRit, 10, lblDataRit, QLabel)                \
    FIELD(OreRit, 2, txtOreRit, QComboBox)                \
    FIELD(MinutiRit, 2, txtMinutiRit, QComboBox)          \
    FIELD(OraRit, 5, lblOraRit, QLabel)                   \
    FIELD(GiornoRic, 2, txtGiornoRic, QComboBox)          \
    FIELD(MeseRic, 10, txtMeseRic, QComboBox)             \
    FIELD(AnnoRic, 4, lblAnnoRic, QLabel)                 \
    FIELD(DataRic, 10, lblDataRic, QLabel)                \
    FIELD(OreRic, 2, txtOreRic, QComboBox)                \
    FIELD(MinutiRic, 2, txtMinutiRic, QComboBox)          \
    FIELD(OraRic, 5, lblOraRic, QLabel)                   \
    FIELD(SedeRit, 50, txtSedeRit, QLineEdit)             \
    FIELD(SedeRic, 50, txtSedeRic, QLineEdit)             \
    FIELD(Veicolo, 50, txtVeicolo, QLineEdit)             \
    FIELD(Marca, 50, txtMarca, QLineEdit)                 \
    FIELD(Modello, 50, txtModello, QLineEdit)             \
    FIELD(Colore, 50, txtColore, QLineEdit)               \
    FIELD(Posti, 30, txtPosti, QLineEdit)                 \
    FIELD(Targa, 30, txtTarga, QLineEdit)                 \
    FIELD(Alimentazione, 50, txtAlimentazione, QLineEdit) \
    FIELD(Cliente, 50, txtCliente, QLineEdit)             \
    FIELD(CodFisc, 16, txtCodFisc, QLineEdit)             \
    FIELD(Recapito, 50, txtRecapito, QLineEdit)           \
    FIELD(TelCel, 30, txtTelCel, QLineEdit)               \
    FIELD(Email, 50, txtEmail, QLineEdit)
DECLARE_RECORD(TRecPrenotazione, TRECPRENOTAZIONE_FIELDS, 704, ARCHIVIO_ANNUALE(".car"))

// The list line of a booking: make and model, plate, customer, telephone,
// pick-up date and time, return date and time.
QString RigaElencoPrenotazioni(const TRecPrenotazione &r);

// The ten filters of the booking searches, in the order of the search. The
// customer filter's caption is the one text the dialogs word differently.
struct FiltriPrenotazione {
    QLineEdit *txtDataRit, *txtDataRic, *txtVeicolo, *txtMarca, *txtModello, *txtTarga, *txtCliente,
        *txtCodFisc, *txtSedeRit, *txtSedeRic;

protected:
    // aggiungi makes one filter edit, named "txt" and the field's name, from its
    // caption and record field.
    using NuovoFiltro = std::function<QLineEdit *(const QString &etichetta, const FieldInfo &campo)>;
    void CreaFiltri(const NuovoFiltro &aggiungi, const char *etichettaCliente);
};
