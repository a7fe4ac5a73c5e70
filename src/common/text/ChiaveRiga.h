#pragma once
// The order key of a list line and the array of them, without the sort
// (OrdineRighe.h) that reads them.
#include "platform/system/Memoria.h"

#include <cstdint>
#include <vector>

namespace dettaglio {
// Sixteen bytes of order: eight characters of a decoded text, a-z as A-Z,
// 16 bits each, or sixteen of a text kept in Windows-1252 bytes, each as its
// rank among the characters those bytes decode to (RangoCp1252). The first
// character lies in the top bits of k[0].
struct ChiaveRiga {
    std::uint64_t k[2];
    int indice;
};
// Keys for every line, set by whichever threads gather the lines.
using Chiavi = std::vector<ChiaveRiga, SenzaAzzerareInArea<ChiaveRiga>>;
} // namespace dettaglio
