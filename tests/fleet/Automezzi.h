#pragma once
// Vehicle records for the tests: built field by field and appended to the
// program folder's "Flotta_Automezzi.pro".
#include "common/Archive.h"
#include "common/ListaSchede.h"
#include "fleet/Flotta.h"

#include <utility>
#include <vector>

using ValoriAutomezzo = std::vector<std::pair<const char *, QString>>;

inline TRecAutomezzo Automezzo(const ValoriAutomezzo &valori)
{
    TRecAutomezzo r{};
    r.Disponibile = FlagSiNo(false);
    for (const auto &[campo, valore] : valori)
        Campo<TRecAutomezzo>(QString::fromLatin1(campo)).ref(&r).set(valore);
    return r;
}

inline void ArchiviaAutomezzi(const std::vector<ValoriAutomezzo> &automezzi)
{
    const Archive<TRecAutomezzo> archivio(ArchivioFlotta());
    for (const auto &a : automezzi)
        archivio.Append(Automezzo(a));
}
