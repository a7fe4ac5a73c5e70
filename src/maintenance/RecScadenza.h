#pragma once
// The maintenance deadline record of a yearly archive.
#include "common/Record.h"

#include <QString>

#define TRECSCADENZA_FIELDS(FIELD, FLAG, ARRAY)    \
    FIELD(Giorno, 2, "txtGiorno")                  \
    FIELD(Mese, 10, "txtMese")                     \
    FIELD(Anno, 4, "lblAnno")                      \
    FIELD(Data, 10, "lblData")                     \
    FIELD(OreApp, 2, "txtOreApp")                  \
    FIELD(MinutiApp, 2, "txtMinutiApp")            \
    FIELD(Ora, 5, "lblOra")                        \
    FIELD(Avviso, 3, "txtAvviso")                  \
    FIELD(Conducente, 50, "txtConducente")         \
    FIELD(CodFisc, 16, "txtCodFisc")               \
    FIELD(Recapito, 50, "txtRecapito")             \
    FIELD(Veicolo, 50, "txtVeicolo")               \
    FIELD(Marca, 50, "txtMarca")                   \
    FIELD(Modello, 50, "txtModello")               \
    FIELD(Colore, 50, "txtColore")                 \
    FIELD(Alimentazione, 50, "txtAlimentazione")   \
    FIELD(Targa, 30, "txtTarga")                   \
    FIELD(Manutenzione, 50, "txtManutenzione")     \
    FIELD(Dettagli, 250, "txtDettagli")            \
    FIELD(Officina, 250, "txtOfficina")            \
    FIELD(Costo, 15, "txtCosto")                   \
    FIELD(Contatto, 50, "txtContatto")             \
    FIELD(Note, 250, "txtNote")                    \
    FLAG(DaConfermare, "chkDaConfermare")          \
    FLAG(Effettuata, "chkEffettuata")
DECLARE_RECORD(TRecScadenza, TRECSCADENZA_FIELDS, 1328, ARCHIVIO_ANNUALE(".sca"))
