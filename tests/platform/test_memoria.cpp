#include "platform/Memoria.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Takes blocks of n bytes until the area has no room left.
void Riempi(AreaBlocchi &area, std::size_t n)
{
    while (area.Blocco(n)) {
    }
}

} // namespace

// Threads taking blocks at once each get their own bytes, inside the area.
TEST(AreaBlocchi, BlocksTakenAtOnceNeverOverlap)
{
    const std::shared_ptr<AreaBlocchi> area = AreaBlocchi::Prendi();
    ASSERT_TRUE(area);
    constexpr int kFili = 8, kBlocchi = 2000;
    std::vector<std::vector<std::pair<char *, std::size_t>>> presi(kFili);
    std::vector<std::thread> fili;
    for (int f = 0; f < kFili; ++f)
        fili.emplace_back([&, f] {
            for (int i = 0; i < kBlocchi; ++i) {
                const std::size_t n = 1 + std::size_t((f * 7919 + i * 104729) % 3000);
                char *p = area->Blocco(n);
                ASSERT_NE(p, nullptr);
                std::memset(p, f, n);
                presi[std::size_t(f)].emplace_back(p, n);
            }
        });
    for (auto &t : fili)
        t.join();
    std::vector<std::pair<char *, std::size_t>> tutti;
    for (int f = 0; f < kFili; ++f)
        for (const auto &[p, n] : presi[std::size_t(f)]) {
            EXPECT_TRUE(area->Contiene(p) && area->Contiene(p + n - 1));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 64, 0u);
            // Each block still holds what its own thread wrote.
            EXPECT_EQ(std::count(p, p + n, char(f)), std::ptrdiff_t(n));
            tutti.emplace_back(p, n);
        }
    std::sort(tutti.begin(), tutti.end());
    for (std::size_t i = 1; i < tutti.size(); ++i)
        EXPECT_LE(tutti[i - 1].first + tutti[i - 1].second, tutti[i].first);
}

// An area serves the next list from its start once nothing holds a block of
// it; while a buffer or a vector does, the next list gets another area.
TEST(AreaBlocchi, AnAreaIsTakenAgainOnlyOnceNoBlockOfItIsLeft)
{
    std::shared_ptr<AreaBlocchi> area = AreaBlocchi::Prendi();
    ASSERT_TRUE(area);
    char *const primo = area->Blocco(100);
    area->Blocco(5000);
    area.reset();
    area = AreaBlocchi::Prendi();
    EXPECT_EQ(area->Blocco(100), primo);

    BloccoByte testo;
    testo.Riserva(4096, area);
    testo.Aggiungi("abc", 3);
    std::vector<int, SenzaAzzerare<int>> posti{SenzaAzzerare<int>(area)};
    posti.assign(1000, 7);
    ASSERT_TRUE(area->Contiene(testo.Dati()) && area->Contiene(posti.data()));
    const AreaBlocchi *const tenuta = area.get();
    area.reset();
    // Another list writing its own area leaves these bytes as they are.
    const auto scrivi = [&] {
        const std::shared_ptr<AreaBlocchi> altra = AreaBlocchi::Prendi();
        ASSERT_TRUE(altra);
        EXPECT_NE(altra.get(), tenuta);
        std::memset(altra->Blocco(8192), 0x55, 8192);
    };
    scrivi();
    testo = BloccoByte();
    scrivi();
    EXPECT_EQ(std::count(posti.begin(), posti.end(), 7), 1000);
    // A copy of the vector takes its block from the heap.
    const auto copia = posti;
    EXPECT_EQ(copia.get_allocator().area, nullptr);
    EXPECT_EQ(copia, posti);
    posti = std::vector<int, SenzaAzzerare<int>>();
    EXPECT_EQ(AreaBlocchi::Prendi().get(), tenuta);
}

// Once the area lacks room, buffers and vectors go on in the heap with their
// bytes; a buffer that grows past its block in the area moves with them.
TEST(AreaBlocchi, AFullAreaLeavesBuffersToTheHeap)
{
    const std::shared_ptr<AreaBlocchi> area = AreaBlocchi::Prendi();
    ASSERT_TRUE(area);
    BloccoByte testo;
    testo.Riserva(16, area);
    ASSERT_TRUE(area->Contiene(testo.Dati()));
    testo.Aggiungi("0123456789abcdef", 16);
    Riempi(*area, std::size_t(1) << 24);
    Riempi(*area, 64);
    EXPECT_EQ(area->Blocco(1), nullptr);
    testo.Aggiungi("ghij", 4);
    EXPECT_FALSE(area->Contiene(testo.Dati()));
    EXPECT_EQ(std::string(testo.Dati(), std::size_t(testo.Size())), "0123456789abcdefghij");

    BloccoByte altro;
    altro.Riserva(100, area);
    EXPECT_FALSE(area->Contiene(altro.Dati()));
    std::vector<int, SenzaAzzerare<int>> posti{SenzaAzzerare<int>(area)};
    for (int i = 0; i < 1000; ++i)
        posti.push_back(i);
    EXPECT_FALSE(area->Contiene(posti.data()));
    EXPECT_EQ(posti[999], 999);
}
