#pragma once
// What a search dialog readied for its list: the pages of the area the next
// list takes.
#include "platform/system/Memoria.h"
#include "platform/Residenti.h"

#include <cstddef>
#include <memory>
#include <vector>

// Every free area, held: the next preparation maps an area of its own,
// whose pages are the ones it faulted in.
inline std::vector<std::shared_ptr<AreaBlocchi>> TieniAreeLibere()
{
    std::vector<std::shared_ptr<AreaBlocchi>> tenute;
    for (std::size_t i = 0; i < AreaBlocchi::kAreeTenute; ++i)
        tenute.push_back(AreaBlocchi::Prendi());
    return tenute;
}

// The area the next list takes, once every preparation has ended: the bytes
// held in memory at its start, where the places and keys of 100,000 lines lie
// (its first MB), and past them and the room of the first texts (8 to 16 MB).
struct AreaPreparata {
    std::shared_ptr<AreaBlocchi> area;
    long posti = -1, testi = -1;
};
inline AreaPreparata PrendiAreaPreparata()
{
    constexpr std::size_t kMB = std::size_t(1) << 20;
    AreaPreparata r;
    r.area = AreaBlocchi::Prendi();
    if (char *const inizio = r.area ? r.area->Blocco(16 * kMB) : nullptr) {
        r.posti = Residenti(inizio, kMB);
        r.testi = Residenti(inizio + 8 * kMB, 8 * kMB);
    }
    return r;
}
