#pragma once
// Customer records for the tests: built field by field and appended to the
// program folder's "Clienti.pro".
#include "common/Archive.h"
#include "common/ListaSchede.h"
#include "customers/Clienti.h"

#include <utility>
#include <vector>

using ValoriCliente = std::vector<std::pair<const char *, QString>>;

inline TRecCliente Cliente(const ValoriCliente &valori)
{
    TRecCliente r{};
    r.Ricontatta = FlagSiNo(false);
    for (const auto &[campo, valore] : valori)
        Campo<TRecCliente>(QString::fromLatin1(campo)).ref(&r).set(valore);
    return r;
}

inline void Archivia(const std::vector<ValoriCliente> &clienti)
{
    const Archive<TRecCliente> archivio(ArchivioClienti());
    for (const auto &c : clienti)
        archivio.Append(Cliente(c));
}
