#pragma once
// Customer records for the tests: built field by field and appended to the
// program folder's "Clienti.pro".
#include "support/Schede.h"
#include "customers/RecCliente.h"

#include <utility>
#include <vector>

using ValoriCliente = ValoriScheda;

inline TRecCliente Cliente(const ValoriCliente &valori) { return Scheda<TRecCliente>(valori); }

inline void Archivia(const std::vector<ValoriCliente> &clienti)
{
    ArchiviaSchede<TRecCliente>(ArchivioClienti(), clienti);
}
