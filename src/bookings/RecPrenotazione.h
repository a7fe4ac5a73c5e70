#pragma once
// The booking record of a yearly archive.
#include "common/Record.h"

#include <QString>

#define TRECPRENOTAZIONE_FIELDS(FIELD, FLAG, ARRAY) \
    FIELD(GiornoRit, 2, "txtGiornoRit")             \
    FIELD(MeseRit, 10, "txtMeseRit")                \
    FIELD(AnnoRit, 4, "lblAnnoRit")                 \
    FIELD(DataRit, 10, "lblDataRit")                \
    FIELD(OreRit, 2, "txtOreRit")                   \
    FIELD(MinutiRit, 2, "txtMinutiRit")             \
    FIELD(OraRit, 5, "lblOraRit")                   \
    FIELD(GiornoRic, 2, "txtGiornoRic")             \
    FIELD(MeseRic, 10, "txtMeseRic")                \
    FIELD(AnnoRic, 4, "lblAnnoRic")                 \
    FIELD(DataRic, 10, "lblDataRic")                \
    FIELD(OreRic, 2, "txtOreRic")                   \
    FIELD(MinutiRic, 2, "txtMinutiRic")             \
    FIELD(OraRic, 5, "lblOraRic")                   \
    FIELD(SedeRit, 50, "txtSedeRit")                \
    FIELD(SedeRic, 50, "txtSedeRic")                \
    FIELD(Veicolo, 50, "txtVeicolo")                \
    FIELD(Marca, 50, "txtMarca")                    \
    FIELD(Modello, 50, "txtModello")                \
    FIELD(Colore, 50, "txtColore")                  \
    FIELD(Posti, 30, "txtPosti")                    \
    FIELD(Targa, 30, "txtTarga")                    \
    FIELD(Alimentazione, 50, "txtAlimentazione")    \
    FIELD(Cliente, 50, "txtCliente")                \
    FIELD(CodFisc, 16, "txtCodFisc")                \
    FIELD(Recapito, 50, "txtRecapito")              \
    FIELD(TelCel, 30, "txtTelCel")                  \
    FIELD(Email, 50, "txtEmail")
DECLARE_RECORD(TRecPrenotazione, TRECPRENOTAZIONE_FIELDS, 704, ARCHIVIO_ANNUALE(".car"))

// The list line of a booking: make and model, plate, customer, telephone,
// pick-up date and time, return date and time.
QString RigaElencoPrenotazioni(const TRecPrenotazione &r);
