#pragma once
// The vehicle record and its archive.
#include "common/Record.h"

#include <QString>

#define TRECAUTOMEZZO_FIELDS(FIELD, FLAG, ARRAY)       \
    FIELD(Veicolo, 50, "txtVeicolo")                   \
    FIELD(Marca, 50, "txtMarca")                       \
    FIELD(Modello, 50, "txtModello")                   \
    FIELD(Colore, 50, "txtColore")                     \
    FIELD(Alimentazione, 50, "txtAlimentazione")       \
    FIELD(Targa, 30, "txtTarga")                       \
    FIELD(Impianti, 250, "txtImpianti")                \
    FIELD(Telaio, 50, "txtTelaio")                     \
    FIELD(Immatricolazione, 30, "txtImmatricolazione") \
    FIELD(Cilindrata, 30, "txtCilindrata")             \
    FIELD(Cavalli, 30, "txtCavalli")                   \
    FIELD(DataAcq, 30, "txtDataAcq")                   \
    FIELD(PrezzoAcq, 30, "txtPrezzoAcq")               \
    FIELD(Telepass, 50, "txtTelepass")                 \
    FIELD(Posti, 30, "txtPosti")                       \
    FIELD(Peso, 30, "txtPeso")                         \
    FIELD(Viacard, 50, "txtViacard")                   \
    FIELD(Litro, 30, "txtLitro")                       \
    FIELD(Uso, 50, "txtUso")                           \
    FIELD(Pneumatici, 120, "txtPneumatici")            \
    FIELD(Assi, 30, "txtAssi")                         \
    FIELD(Ambientale, 30, "txtAmbientale")             \
    FIELD(Officina, 250, "txtOfficina")                \
    FIELD(Compagnia, 50, "txtCompagnia")               \
    FIELD(Incidenti, 250, "txtIncidenti")              \
    FIELD(Stato, 30, "txtStato")                       \
    FIELD(Conducente, 50, "txtConducente")             \
    FIELD(CodFisc, 16, "txtCodFisc")                   \
    FIELD(Recapito, 50, "txtRecapito")                 \
    FLAG(Disponibile, "chkDisponibile")                \
    FIELD(Note, 250, "txtNote")                        \
    ARRAY(File, 3, 250, "lblFile%1")                   \
    ARRAY(Desc, 3, 250, "lblDesc%1")
DECLARE_RECORD(TRecAutomezzo, TRECAUTOMEZZO_FIELDS, 3635, ARCHIVIO("Flotta_Automezzi.pro"))

// The vehicle archive beside the program.
inline QString ArchivioFlotta() { return TRecAutomezzo::Archivio(); }
