#include "platform/system/Memoria.h"
#include "Residenti.h"
#include "support/AreaPreparata.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Takes blocks of n bytes until the area has no room left.
void Riempi(AreaBlocchi &area, std::size_t n)
{
    while (area.Blocco(n)) {
    }
}

// The bytes of pages a free area keeps, as the program sets them.
constexpr std::size_t kTenuta = std::size_t(64) << 20;

long faultProcesso()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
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
    std::vector<int, SenzaAzzerareInArea<int>> posti{SenzaAzzerareInArea<int>(area)};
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
    posti = std::vector<int, SenzaAzzerareInArea<int>>();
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
    std::vector<int, SenzaAzzerareInArea<int>> posti{SenzaAzzerareInArea<int>(area)};
    for (int i = 0; i < 1000; ++i)
        posti.push_back(i);
    EXPECT_FALSE(area->Contiene(posti.data()));
    EXPECT_EQ(posti[999], 999);
}

// Free areas are kept for the next lists up to the bound; the others go back
// to the system at once.
TEST(AreaBlocchi, AtMostTheBoundOfFreeAreasIsKept)
{
    constexpr std::size_t kPrese = AreaBlocchi::kAreeTenute + 2;
    std::vector<std::shared_ptr<AreaBlocchi>> aree;
    std::vector<char *> inizi;
    for (std::size_t i = 0; i < kPrese; ++i) {
        aree.push_back(AreaBlocchi::Prendi());
        ASSERT_TRUE(aree.back());
        inizi.push_back(aree.back()->Blocco(64));
        inizi.back()[0] = 1;
    }
    aree.clear();
    std::size_t mappate = 0;
    for (char *p : inizi)
        mappate += Residenti(p, 4096) >= 0 ? 1 : 0;
    EXPECT_EQ(mappate, AreaBlocchi::kAreeTenute);
    // The next lists take the kept ones.
    for (std::size_t i = 0; i < AreaBlocchi::kAreeTenute; ++i) {
        aree.push_back(AreaBlocchi::Prendi());
        EXPECT_NE(std::find(inizi.begin(), inizi.end(), aree.back()->Blocco(64)), inizi.end());
    }
}

// A free area keeps the pages of its first bytes, as many as it is told, for the next list
// and gives back those a long list faulted in past them.
TEST(AreaBlocchi, AFreeAreaKeepsItsPagesUpToItsMarkOnly)
{
    AreaBlocchi::Tieni(kTenuta);
    constexpr std::size_t kScritti = std::size_t(160) << 20;
    static_assert(kScritti > 2 * kTenuta);
    std::shared_ptr<AreaBlocchi> area = AreaBlocchi::Prendi();
    ASSERT_TRUE(area);
    char *const inizio = area->Blocco(kScritti);
    ASSERT_NE(inizio, nullptr);
    std::memset(inizio, 0x33, kScritti);
    ASSERT_GE(Residenti(inizio, kScritti), long(kScritti));
    area.reset();
    EXPECT_EQ(Residenti(inizio, kTenuta), long(kTenuta));
    EXPECT_EQ(Residenti(inizio + kTenuta, (std::size_t(256) << 20) - kTenuta), 0);
    // Taken again, it holds the earlier bytes up to the mark, zeros past it.
    area = AreaBlocchi::Prendi();
    ASSERT_EQ(area->Blocco(kScritti), inizio);
    EXPECT_EQ(inizio[kTenuta - 1], 0x33);
    EXPECT_EQ(inizio[kTenuta], 0);
}

// A prepared area is the one the next list takes, with the pages it needs
// already faulted in; a preparation keeps no more than the mark.
TEST(AreaBlocchi, APreparedAreaServesTheNextListWithItsPages)
{
    AreaBlocchi::Tieni(kTenuta);
    // Held, so that the preparation maps an area of its own.
    auto tenute = TieniAreeLibere();
    struct Caso {
        std::size_t preparati, resistenti;
    };
    for (const Caso c : {Caso{std::size_t(8) << 20, std::size_t(8) << 20},
                         Caso{kTenuta * 2, kTenuta}}) {
        SCOPED_TRACE(c.preparati);
        AreaBlocchi::PreparaInDisparte(c.preparati);
        std::shared_ptr<AreaBlocchi> area = AreaBlocchi::Prendi();
        ASSERT_TRUE(area);
        char *const inizio = area->Blocco(c.preparati);
        ASSERT_NE(inizio, nullptr);
        EXPECT_EQ(Residenti(inizio, c.preparati), long(c.resistenti));
        const long prima = faultProcesso();
        std::memset(inizio, 0x44, c.resistenti);
        EXPECT_LT(faultProcesso() - prima, 64);
        // Held, so that the next case prepares an area of its own.
        tenute.push_back(std::move(area));
    }
}

namespace {

// How far the preparations of a test have come; the first one inside begins
// the next and waits for it.
struct Preparazioni {
    std::size_t seconda = 0;
    std::mutex mutex;
    std::condition_variable cambiate;
    int cominciate = 0, dentro = 0;
    bool insieme = false; // the second was inside while the first was
};
Preparazioni *preparazioni = nullptr;

void PassoPreparazione(bool dentro)
{
    Preparazioni &p = *preparazioni;
    std::unique_lock<std::mutex> lock(p.mutex);
    ++(dentro ? p.dentro : p.cominciate);
    p.cambiate.notify_all();
    if (!dentro || p.dentro != 1)
        return;
    lock.unlock();
    AreaBlocchi::PreparaInDisparte(p.seconda);
    lock.lock();
    // Once it has begun, a second preparation let in would be inside at once.
    using namespace std::chrono_literals;
    p.cambiate.wait_for(lock, 10s, [&p] { return p.cominciate == 2; });
    p.insieme = p.cambiate.wait_for(lock, 200ms, [&p] { return p.dentro == 2; });
}

} // namespace

// A preparation begun while another is inside readies more of the same area:
// the list finds every page there, and no second area holds pages of its own.
TEST(AreaBlocchi, APreparationBegunDuringAnotherReadiesTheSameArea)
{
    auto tenute = TieniAreeLibere();
    constexpr std::size_t kTutti = std::size_t(24) << 20;
    // The shorter one is begun from inside the longer one: begun alone, it
    // would end first and leave its own area where the next list looks.
    Preparazioni p;
    p.seconda = std::size_t(4) << 20;
    preparazioni = &p;
    AreaBlocchi::SetInPreparazione(&PassoPreparazione);
    AreaBlocchi::PreparaInDisparte(kTutti);
    const std::shared_ptr<AreaBlocchi> area = AreaBlocchi::Prendi();
    AreaBlocchi::SetInPreparazione(nullptr);
    EXPECT_EQ(p.cominciate, 2);
    EXPECT_FALSE(p.insieme) << "the second preparation took an area while the first held its own";
    ASSERT_TRUE(area);
    char *const inizio = area->Blocco(kTutti);
    ASSERT_NE(inizio, nullptr);
    EXPECT_EQ(Residenti(inizio, kTutti), long(kTutti));
    const std::shared_ptr<AreaBlocchi> altra = AreaBlocchi::Prendi();
    ASSERT_TRUE(altra);
    char *const altrove = altra->Blocco(kTutti);
    ASSERT_NE(altrove, nullptr);
    EXPECT_EQ(Residenti(altrove, kTutti), 0);
}

// A list that takes an area while one is being prepared on another thread
// waits for it, and finds its pages there, not in a new area of its own.
TEST(AreaBlocchi, AnAreaTakenWhileOneIsPreparedWaitsForIt)
{
    AreaBlocchi::Tieni(kTenuta);
    auto tenute = TieniAreeLibere();
    // Tens of milliseconds of faults at least, begun just before the list.
    AreaBlocchi::PreparaInDisparte(kTenuta);
    const std::shared_ptr<AreaBlocchi> area = AreaBlocchi::Prendi();
    ASSERT_TRUE(area);
    char *const inizio = area->Blocco(kTenuta);
    ASSERT_NE(inizio, nullptr);
    EXPECT_EQ(Residenti(inizio, kTenuta), long(kTenuta));
}

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer a view kept into a list's area after the list
// is gone is reported when read, as a view into freed heap memory would be.
TEST(AreaBlocchiDeathTest, AStaleViewIntoAFreeAreaIsReported)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::shared_ptr<AreaBlocchi> area = AreaBlocchi::Prendi();
    ASSERT_TRUE(area);
    BloccoByte testo;
    testo.Riserva(100, area);
    testo.Aggiungi("abc", 3);
    const char *const vista = testo.Dati();
    EXPECT_EQ(vista[2], 'c');
    testo = BloccoByte();
    area.reset();
    EXPECT_DEATH(
        {
            __sanitizer_set_report_path("stderr");
            const volatile char letto = vista[2];
            (void)letto;
        },
        "use-after-poison");
}

// So is a view kept into a large buffer once it is freed, while the buffer is
// kept for the next one.
TEST(BloccoByteDeathTest, AStaleViewIntoTheKeptLargeBufferIsReported)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char *vista = nullptr;
    {
        BloccoByte testo;
        testo.Riserva(qsizetype(kBloccoMappato));
        testo.Aggiungi("abc", 3);
        vista = testo.Dati();
        EXPECT_EQ(vista[2], 'c');
    }
    EXPECT_DEATH(
        {
            __sanitizer_set_report_path("stderr");
            const volatile char letto = vista[2];
            (void)letto;
        },
        "use-after-poison");
    // Taken again, it is readable and writable as a new buffer.
    BloccoByte dopo;
    dopo.Riserva(qsizetype(kBloccoMappato));
    ASSERT_EQ(dopo.Dati(), vista);
    std::memset(dopo.Spazio(dopo.Capacita()), 'x', std::size_t(dopo.Capacita()));
    dopo.Scritti(dopo.Capacita());
    EXPECT_EQ(dopo.Dati()[dopo.Size() - 1], 'x');
}
#endif

// A buffer as large as the heap maps on its own leaves its pages, once freed,
// to the next one: a grid filled again faults in almost nothing.
TEST(BloccoByte, ALargeBufferFreedLeavesItsPagesToTheNext)
{
    constexpr qsizetype kByte = qsizetype(kBloccoMappato) + (8 << 20);
    const auto riempi = [] {
        BloccoByte b;
        b.Riserva(kByte);
        for (qsizetype i = 0; i < 4; ++i) {
            std::memset(b.Spazio(kByte / 4), int('a' + i), std::size_t(kByte / 4));
            b.Scritti(kByte / 4);
        }
        EXPECT_EQ(b.Dati()[kByte - 1], 'd');
        return b.Dati();
    };
    const char *const primo = riempi();
    const long prima = faultProcesso();
    EXPECT_EQ(riempi(), primo);
    EXPECT_LT(faultProcesso() - prima, 100);
}
