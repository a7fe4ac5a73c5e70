#pragma once
// Rate cards for the tests: built field by field and appended to the program
// folder's "Tariffario.pro".
#include "support/Schede.h"
#include "rates/RecTariffa.h"

#include <utility>
#include <vector>

using ValoriTariffa = ValoriScheda;

inline TRecTariffa Tariffa(const ValoriTariffa &valori) { return Scheda<TRecTariffa>(valori); }

inline void ArchiviaTariffe(const std::vector<ValoriTariffa> &tariffe)
{
    ArchiviaSchede<TRecTariffa>(ArchivioTariffario(), tariffe);
}
