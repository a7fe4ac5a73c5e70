#pragma once
// Article records for the tests, appended to the program folder's "Magazzino.pro".
#include "support/Schede.h"
#include "warehouse/Articolo.h"

inline void ArchiviaArticoli(const std::vector<ValoriScheda> &articoli)
{
    ArchiviaSchede<TRecArticolo>(ArchivioMagazzino(), articoli);
}

inline TRecArticolo LeggiArticolo(int numero) { return Archive<TRecArticolo>(ArchivioMagazzino()).Read(numero); }
