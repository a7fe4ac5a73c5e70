#pragma once
// The rate card record and its archive.
#include "common/Record.h"

#include <QString>

#define TRECTARIFFA_FIELDS(FIELD, FLAG, ARRAY)          \
    FIELD(Tariffa, 50, "txtTariffa")                    \
    FIELD(Descrizione, 55, "txtDescrizione")            \
    FIELD(Codice, 20, "txtCodice")                      \
    FIELD(Importo, 10, "txtImporto")                    \
    FIELD(Conteggio, 250, "txtConteggio")               \
    FIELD(Eccedenza, 250, "txtEccedenza")               \
    FIELD(Veicolo, 50, "txtVeicolo")                    \
    FIELD(Classe, 50, "txtClasse")                      \
    FIELD(Alimentazione, 50, "txtAlimentazione")        \
    FIELD(Posti, 30, "txtPosti")                        \
    FIELD(Ritiro, 250, "txtRitiro")                     \
    FIELD(Riconsegna, 250, "txtRiconsegna")             \
    FIELD(Listino, 50, "txtListino")                    \
    FIELD(PrezzoList, 10, "txtPrezzoList")              \
    FIELD(DescList, 55, "txtDescList")                  \
    FIELD(Pagamento, 50, "txtPagamento")                \
    FIELD(Banca, 50, "txtBanca")                        \
    FIELD(Cauzione, 50, "txtCauzione")                  \
    FIELD(Iban, 27, "txtIban")                          \
    FIELD(Intestatario, 50, "txtIntestatario")          \
    FIELD(Note, 250, "txtNote")                         \
    FIELD(Patente, 30, "txtPatente")                    \
    FIELD(Documenti, 250, "txtDocumenti")               \
    FIELD(Assicurazioni, 250, "txtAssicurazioni")       \
    FIELD(Requisiti, 250, "txtRequisiti")               \
    ARRAY(File, 3, 250, "lblFile%1")                    \
    ARRAY(Desc, 3, 250, "lblDesc%1")
DECLARE_RECORD(TRecTariffa, TRECTARIFFA_FIELDS, 4218, ARCHIVIO("Tariffario.pro"))

// The rate card archive beside the program.
inline QString ArchivioTariffario() { return TRecTariffa::Archivio(); }
