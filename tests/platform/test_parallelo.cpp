#include "platform/system/Parallelo.h"

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <stdexcept>
#include <thread>
#include <vector>
#include <gtest/gtest.h>

namespace {

// How many times each part ran.
std::vector<int> conteggi(const std::vector<std::atomic<int>> &volte)
{
    std::vector<int> r;
    for (const auto &v : volte)
        r.push_back(v.load());
    return r;
}

} // namespace

// Every part runs exactly once, however many the parts and whether the
// threads are ready or not; a call made from a part, or from another thread
// at the same time, runs all of its own parts too.
TEST(Parallelo, EveryPartRunsOnce)
{
    for (const int parti : {1, 2, 7, 64}) {
        std::vector<std::atomic<int>> volte(static_cast<std::size_t>(parti));
        std::vector<std::atomic<int>> interne(static_cast<std::size_t>(parti) * 3);
        InParallelo(parti, [&](int p) {
            ++volte[std::size_t(p)];
            InParallelo(3, [&](int q) { ++interne[std::size_t(p) * 3 + std::size_t(q)]; });
        });
        EXPECT_EQ(conteggi(volte), std::vector<int>(std::size_t(parti), 1)) << parti;
        EXPECT_EQ(conteggi(interne), std::vector<int>(std::size_t(parti) * 3, 1)) << parti;
    }
    std::vector<std::atomic<int>> a(500), b(500);
    std::thread altro([&] {
        for (int k = 0; k < 50; ++k)
            InParallelo(10, [&](int p) { ++b[std::size_t(k * 10 + p)]; });
    });
    for (int k = 0; k < 50; ++k)
        InParallelo(10, [&](int p) { ++a[std::size_t(k * 10 + p)]; });
    altro.join();
    EXPECT_EQ(conteggi(a), std::vector<int>(500, 1));
    EXPECT_EQ(conteggi(b), std::vector<int>(500, 1));
}

// The error of a part comes back to the caller once every part has ended: the
// other parts still run, and nothing is left running on what the caller frees.
TEST(Parallelo, AnErrorComesBackOnceEveryPartHasEnded)
{
    for (const int guasta : {0, 3, 7}) {
        std::vector<std::atomic<int>> volte(8);
        try {
            InParallelo(8, [&](int p) {
                if (p == guasta)
                    throw std::runtime_error("parte " + std::to_string(p));
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ++volte[std::size_t(p)];
            });
            ADD_FAILURE() << "no error from part " << guasta;
        } catch (const std::runtime_error &e) {
            EXPECT_EQ(std::string(e.what()), "parte " + std::to_string(guasta));
        }
        std::vector<int> attese(8, 1);
        attese[std::size_t(guasta)] = 0;
        EXPECT_EQ(conteggi(volte), attese) << guasta;
    }
}

// Each thread that shares work runs the given work once, on itself, not on
// the caller's thread, and the threads still share work afterwards.
TEST(Parallelo, EachThreadRunsTheGivenWorkOnce)
{
    AvviaFili();
    struct Stato {
        std::mutex mutex;
        std::map<std::thread::id, int> volte;
    };
    auto stato = std::make_shared<Stato>();
    InOgniFilo([stato] {
        const std::lock_guard<std::mutex> lock(stato->mutex);
        ++stato->volte[std::this_thread::get_id()];
    });
    const std::size_t fili = std::size_t(FiliLavoro() - 1);
    // However long a loaded machine takes to run them; the bound only ends a wait
    // for a thread that never runs it.
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        {
            const std::lock_guard<std::mutex> lock(stato->mutex);
            if (stato->volte.size() >= fili || std::chrono::steady_clock::now() > fine)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::lock_guard<std::mutex> lock(stato->mutex);
    EXPECT_EQ(stato->volte.size(), fili);
    EXPECT_EQ(stato->volte.count(std::this_thread::get_id()), 0u);
    for (const auto &[filo, volte] : stato->volte)
        EXPECT_EQ(volte, 1);
    std::atomic<int> fatte{0};
    InParallelo(32, [&](int) { ++fatte; });
    EXPECT_EQ(fatte.load(), 32);
}
