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
    ArchiviaSchede<TRecAutomezzo>(ArchivioFlotta(), automezzi);
}
