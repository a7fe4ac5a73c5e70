/*
 * Turns lists of field names and texts into vehicle records and adds them to the fleet archive.
 * Automezzo builds a single record in memory, while ArchiviaAutomezzi hands a whole list, such as
 * kFlotta, to the shared helper that stores it. The four sample vehicles leave some fields out and
 * vary in spelling: the third has "Si" without the accent as availability, and the fourth a make
 * in lower case, "alfa Romeo".
 */
#pragma once
// Vehicle records for the tests: built field by field and appended to the
// program folder's "Flotta_Automezzi.pro".
#include "support/Schede.h"
#include "fleet/RecAutomezzo.h"

#include <utility>
#include <vector>

using ValoriAutomezzo = ValoriScheda;

inline TRecAutomezzo Automezzo(const ValoriAutomezzo &valori) { return Scheda<TRecAutomezzo>(valori); }

inline void ArchiviaAutomezzi(const std::vector<ValoriAutomezzo> &automezzi)
{
    // The record type must be named here: the list holds only generic name and text pairs, from
    // which the template could not deduce it.
    ArchiviaSchede<TRecAutomezzo>(ArchivioFlotta(), automezzi);
}

// Every filter finds its text in its own field of one vehicle only.
inline const std::vector<ValoriAutomezzo> kFlotta = {
    {{"Veicolo", "Autovettura"}, {"Alimentazione", "Benzina"}, {"Marca", "Fiat"}, {"Modello", "Panda"},
     {"Targa", "AB123CD"}, {"Telaio", "ZFA31200001"}, {"Conducente", "Rossi Mario"},
     {"CodFisc", "RSSMRA80A01H501Z"}, {"Incidenti", "paraurti 2021"}, {"Note", "tagliando fatto"},
     {"Recapito", "333 1234567"}, {"Disponibile", "Sì"}},
    {{"Veicolo", "Furgone"}, {"Alimentazione", "Diesel"}, {"Marca", "Iveco"}, {"Modello", "Daily"},
     {"Targa", "EF456GH"}, {"Telaio", "ZCFC3500"}, {"Conducente", "Bianchi Srl"}, {"CodFisc", "01234567890"},
     {"Note", "noleggio lungo"}, {"Recapito", "02 555"}, {"Disponibile", "No"}},
    {{"Veicolo", "Autocarro"}, {"Alimentazione", "Diesel"}, {"Marca", "Mercedes-Benz"},
     {"Modello", "Actros 1845 LS Gigaspace"}, {"Targa", "XB120YY"}, {"Telaio", "WDB9634"},
     {"Conducente", "Autotrasporti Settentrionali Riuniti"}, {"Incidenti", "specchietto"},
     {"Disponibile", "Si"}},
    {{"Veicolo", "Autovettura"}, {"Alimentazione", "Benzina"}, {"Marca", "alfa Romeo"}, {"Modello", "Giulia"},
     {"Targa", "GH789IJ"}, {"Telaio", "ZAR952"}, {"Conducente", "De Rossi Anna"}, {"Disponibile", "Sì"}},
};
