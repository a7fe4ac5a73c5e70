#pragma once
// Rate cards for the tests: built field by field and appended to the program
// folder's "Tariffario.pro".
#include "common/Archive.h"
#include "common/ListaSchede.h"
#include "rates/Tariffario.h"

#include <utility>
#include <vector>

using ValoriTariffa = std::vector<std::pair<const char *, QString>>;

inline TRecTariffa Tariffa(const ValoriTariffa &valori)
{
    TRecTariffa r{};
    for (const auto &[campo, valore] : valori)
        Campo<TRecTariffa>(QString::fromLatin1(campo)).ref(&r).set(valore);
    return r;
}

inline void ArchiviaTariffe(const std::vector<ValoriTariffa> &tariffe)
{
    const Archive<TRecTariffa> archivio(ArchivioTariffario());
    for (const auto &t : tariffe)
        archivio.Append(Tariffa(t));
}
