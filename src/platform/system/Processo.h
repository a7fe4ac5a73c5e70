#pragma once
#include <cstddef>

// The heap's arenas, set by PreparaMemoria (PrimoUso.h documents it).
inline constexpr int kAreneHeap = 1;

// Called first in main, before Qt: the program's heap grows in steps of passo
// bytes (address space only until touched), and the first step is asked for
// in huge pages where the system has them.
void PreparaMemoria(std::size_t passo);
