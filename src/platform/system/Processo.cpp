#include "platform/system/Processo.h"
#include "platform/system/Memoria.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(Q_OS_LINUX)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

void PreparaMemoria(std::size_t passo)
{
#if defined(Q_OS_LINUX)
    mallopt(M_TOP_PAD, int(passo));
    // Blocks up to 32 MB come from that heap, not from new mappings faulted
    // in page by page at each use (a long list's lines and keys).
    mallopt(M_MMAP_THRESHOLD, int(kBloccoMappato));
    // Threads take their blocks from that heap too, not from heaps of their
    // own in small pages: a long list is read by several threads at once.
    mallopt(M_ARENA_MAX, kAreneHeap);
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
    ChiediPagineGrandi(reinterpret_cast<void *>(prima), dopo - prima);
#endif
}
