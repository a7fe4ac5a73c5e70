#include "platform/Processo.h"
#include "platform/FileIo.h"
#include "platform/Memoria.h"
#include "platform/Parallelo.h"

#include <QThreadPool>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(Q_OS_LINUX)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

void PreparaMemoria()
{
#if defined(Q_OS_LINUX)
    // The heap grows in steps of 256 MB (address space only until touched),
    // enough for every form of the program; the first step is marked for
    // huge pages. Start-up touches tens of megabytes, and on some virtual
    // machines each 4 KB page faulted in costs about 10 microseconds.
    constexpr std::size_t kPasso = std::size_t(256) << 20;
    mallopt(M_TOP_PAD, int(kPasso));
    // Blocks up to 32 MB come from that heap, not from new mappings faulted
    // in page by page at each use (a long list's lines and keys).
    mallopt(M_MMAP_THRESHOLD, int(kBloccoMappato));
    // Threads take their blocks from that heap too, not from heaps of their
    // own in small pages: a long list is read by several threads at once.
    mallopt(M_ARENA_MAX, 1);
    const auto prima = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // The libraries' own start has made the heap already, and it may still
    // have room: blocks are taken until the heap takes its step, at most as
    // many as its free room holds.
    constexpr std::size_t kBlocco = 64 * 1024;
    std::vector<void *> blocchi;
    const std::size_t massimo = mallinfo2().fordblks / kBlocco + 2;
    blocchi.reserve(massimo);
    while (blocchi.size() < massimo && reinterpret_cast<std::uintptr_t>(sbrk(0)) == prima)
        blocchi.push_back(std::malloc(kBlocco));
    const auto dopo = reinterpret_cast<std::uintptr_t>(sbrk(0));
    for (void *b : blocchi)
        std::free(b);
    const std::uintptr_t inizio = (prima + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
    if (dopo > inizio + kPaginaGrande)
        madvise(reinterpret_cast<void *>(inizio), (dopo - inizio) / kPaginaGrande * kPaginaGrande, MADV_HUGEPAGE);
#endif
}

void PreparaFili(const std::function<void()> &ancheInOgniFilo)
{
    // Ready before the first long list, which they read and sort, with the
    // buffers they read it into; the calling thread reads a part of it too.
    // A thread's first blocks of the heap wait for its lock, which another
    // thread may hold while it faults in new pages.
    const auto prepara = [ancheInOgniFilo] {
        PreparaBufferLettura(kByteLettura);
        if (ancheInOgniFilo)
            ancheInOgniFilo();
    };
    prepara();
    AvviaFili(prepara);
    // Qt's painting splits the fill of a large area across the global thread
    // pool; waking a thread for each part costs more than the part, and on a
    // busy machine the paint waits for threads scheduled late. One worker.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

void PreparaPrimoElenco()
{
    RitoccaBufferLettura();
    InOgniFilo(&RitoccaBufferLettura);
}
