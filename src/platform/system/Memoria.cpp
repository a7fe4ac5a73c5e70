#include "platform/system/Memoria.h"
#include "platform/system/Parallelo.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>
#endif

// The address sanitizer sees the blocks of an area as the heap's: a block is
// readable from when it is handed out until its area is free again. The large
// heap block kept for the next one reads as freed while it is kept.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define AREA_CHIUDI(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define AREA_APRI(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define AREA_CHIUDI(p, n) ((void)(p), (void)(n))
#define AREA_APRI(p, n) ((void)(p), (void)(n))
#endif

namespace {

// The address space of an area: far more than any list takes; pages are
// taken only as they are written.
constexpr std::size_t kByteArea = std::size_t(256) << 20;
struct Aree {
    std::mutex mutex;
    std::vector<AreaBlocchi *> libere;
    // Areas being prepared: each goes back to the free ones when ready.
    int preparate = 0;
    std::condition_variable pronte;
    // Held by a preparation while it runs: one begun meanwhile then takes
    // the area this one readies, not a new one whose pages would be lost.
    std::mutex inSerie;
    // The bytes whose pages a free area keeps (AreaBlocchi::Tieni).
    std::atomic<std::size_t> tenuti{0};
};

// Never destroyed: a list may free its area during the program's exit.
Aree &aree()
{
    static auto *a = new Aree;
    return *a;
}

// The large heap block kept for the next one.
struct Tenuto {
    std::mutex mutex;
    char *dati = nullptr;
    qsizetype byte = 0;
};

Tenuto &tenuto()
{
    static auto *t = new Tenuto;
    return *t;
}

// The kept block when it holds byte bytes (its size into byte); null otherwise.
char *prendiTenuto(qsizetype &byte)
{
    Tenuto &t = tenuto();
    const std::lock_guard<std::mutex> lock(t.mutex);
    if (!t.dati || t.byte < byte)
        return nullptr;
    byte = std::exchange(t.byte, 0);
    AREA_APRI(t.dati, std::size_t(byte));
    return std::exchange(t.dati, nullptr);
}

// Frees a heap block; a large one is kept instead, the larger of it and the kept one.
void liberaHeap(char *dati, qsizetype byte)
{
    if (dati && std::size_t(byte) >= kBloccoMappato) {
        Tenuto &t = tenuto();
        const std::lock_guard<std::mutex> lock(t.mutex);
        if (byte > t.byte) {
            AREA_CHIUDI(dati, std::size_t(byte));
            std::swap(dati, t.dati);
            std::swap(byte, t.byte);
            // The one kept until now, if any, goes back to the heap.
            if (dati)
                AREA_APRI(dati, std::size_t(byte));
        }
    }
    std::free(dati);
}

} // namespace

MemoriaPropria::MemoriaPropria(std::size_t byte) : m_byte(byte)
{
#if defined(Q_OS_LINUX)
    void *p = mmap(nullptr, byte, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    m_dati = static_cast<char *>(p);
#else
    m_dati = static_cast<char *>(std::malloc(byte));
    if (!m_dati)
        throw std::bad_alloc();
#endif
}

MemoriaPropria::~MemoriaPropria()
{
#if defined(Q_OS_LINUX)
    munmap(m_dati, m_byte);
#else
    std::free(m_dati);
#endif
}

void AreaBlocchi::Tieni(std::size_t byte) { aree().tenuti.store(byte, std::memory_order_relaxed); }

std::shared_ptr<AreaBlocchi> AreaBlocchi::Prendi() { return prendi(false); }

std::shared_ptr<AreaBlocchi> AreaBlocchi::prendi(bool preparando)
{
    AreaBlocchi *area = nullptr;
    {
        Aree &a = aree();
        std::unique_lock<std::mutex> lock(a.mutex);
        // A list takes the area being prepared for it, not a new one whose
        // pages it would fault in itself.
        if (!preparando)
            a.pronte.wait(lock, [&a] { return a.preparate == 0; });
        if (!a.libere.empty()) {
            area = a.libere.back();
            a.libere.pop_back();
        }
    }
#if defined(Q_OS_LINUX)
    if (!area) {
        // Aligned to a huge page, in huge pages where the system allows them.
        void *p = mmap(nullptr, kByteArea + kPaginaGrande, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p == MAP_FAILED)
            return {};
        const auto da = reinterpret_cast<std::uintptr_t>(p);
        const std::uintptr_t inizio = (da + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
        if (inizio > da)
            munmap(p, inizio - da);
        if (const std::size_t dopo = kPaginaGrande - (inizio - da))
            munmap(reinterpret_cast<void *>(inizio + kByteArea), dopo);
        madvise(reinterpret_cast<void *>(inizio), kByteArea, MADV_HUGEPAGE);
        area = new AreaBlocchi(reinterpret_cast<char *>(inizio), kByteArea);
        AREA_CHIUDI(area->m_inizio, area->m_byte);
    }
#endif
    if (!area)
        return {};
    return std::shared_ptr<AreaBlocchi>(area, &AreaBlocchi::Restituisci);
}

void AreaBlocchi::Restituisci(AreaBlocchi *area)
{
    // No block of it is left: the next list takes it from the start.
    const std::size_t usati = area->m_usati.exchange(0, std::memory_order_relaxed);
    AREA_CHIUDI(area->m_inizio, usati);
#if defined(Q_OS_LINUX)
    // It keeps its pages up to the bytes kept for the next list; those past
    // it go back to the system, as an earlier list's did when it ended.
    if (const std::size_t tenuti = aree().tenuti.load(std::memory_order_relaxed); usati > tenuti) {
        const std::size_t fine = std::min(area->m_byte, (usati + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande);
        madvise(area->m_inizio + tenuti, fine - tenuti, MADV_DONTNEED);
    }
#endif
    {
        Aree &a = aree();
        const std::lock_guard<std::mutex> lock(a.mutex);
        if (a.libere.size() < kAreeTenute) {
            a.libere.push_back(area);
            return;
        }
    }
    delete area;
}

bool PagineGrandiConcesse()
{
#if defined(Q_OS_LINUX)
    if (prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) == 1)
        return false;
    const int fd = ::open("/sys/kernel/mm/transparent_hugepage/enabled", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char testo[64] = {};
    const ssize_t n = ::read(fd, testo, sizeof testo - 1);
    ::close(fd);
    return n > 0 && (std::strstr(testo, "[always]") || std::strstr(testo, "[madvise]"));
#else
    return false;
#endif
}

void ChiediPagineGrandi(void *p, std::size_t byte)
{
#if defined(Q_OS_LINUX)
    const auto inizio = (reinterpret_cast<std::uintptr_t>(p) + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
    const auto fine = (reinterpret_cast<std::uintptr_t>(p) + byte) / kPaginaGrande * kPaginaGrande;
    if (fine > inizio)
        madvise(reinterpret_cast<void *>(inizio), fine - inizio, MADV_HUGEPAGE);
#else
    (void)p;
    (void)byte;
#endif
}

void ScriviOgniPagina(char *p, std::size_t byte)
{
    constexpr std::size_t kPagina = 4096;
    volatile char *v = p;
    for (std::size_t i = 0; i < byte; i += kPagina)
        v[i] = 0;
}

namespace {

void contaPreparate(int n)
{
    Aree &a = aree();
    {
        const std::lock_guard<std::mutex> lock(a.mutex);
        a.preparate += n;
    }
    if (n < 0)
        a.pronte.notify_all();
}

} // namespace

namespace {
std::atomic<void (*)(bool)> inPreparazione{nullptr};
void InPreparazione(bool dentro)
{
    if (auto *passo = inPreparazione.load())
        passo(dentro);
}
} // namespace

void AreaBlocchi::SetInPreparazione(void (*passo)(bool dentro)) { inPreparazione = passo; }

void AreaBlocchi::PreparaInDisparte(std::size_t byte)
{
    contaPreparate(1);
    // Counted out here unless its thread has started, whatever stopped it.
    struct Avvio {
        bool avviata = false;
        ~Avvio()
        {
            if (!avviata)
                contaPreparate(-1);
        }
    } avvio;
    avvio.avviata = InDisparte([byte] { preparaContata(byte); });
}

void AreaBlocchi::preparaContata(std::size_t byte)
{
    // Counted out however it ends, once its area is free again.
    struct Preparata {
        ~Preparata() { contaPreparate(-1); }
    } preparata;
    InPreparazione(false);
    const std::lock_guard<std::mutex> inSerie(aree().inSerie);
    const std::shared_ptr<AreaBlocchi> area = prendi(true);
    InPreparazione(true);
    byte = std::min(byte, aree().tenuti.load(std::memory_order_relaxed));
    char *p = area ? area->Blocco(byte) : nullptr;
    // The area goes back to the free ones with its pages.
    if (p)
        ScriviOgniPagina(p, byte);
}

AreaBlocchi::~AreaBlocchi()
{
    AREA_APRI(m_inizio, m_byte);
#if defined(Q_OS_LINUX)
    munmap(m_inizio, m_byte);
#endif
}

char *AreaBlocchi::Blocco(std::size_t n)
{
    // Each block starts on a cache line of its own.
    constexpr std::size_t kRiga = 64;
    const std::size_t chiesti = n;
    n = (n + kRiga - 1) / kRiga * kRiga;
    std::size_t usati = m_usati.load(std::memory_order_relaxed);
    do {
        if (n > m_byte - usati)
            return nullptr;
    } while (!m_usati.compare_exchange_weak(usati, usati + n, std::memory_order_relaxed));
    AREA_APRI(m_inizio + usati, chiesti);
    return m_inizio + usati;
}

BloccoByte::BloccoByte(BloccoByte &&altro) noexcept
    : m_dati(std::exchange(altro.m_dati, nullptr)), m_size(std::exchange(altro.m_size, 0)),
      m_capacita(std::exchange(altro.m_capacita, 0)), m_area(std::move(altro.m_area))
{
}

BloccoByte &BloccoByte::operator=(BloccoByte &&altro) noexcept
{
    if (this != &altro) {
        Libera();
        m_dati = std::exchange(altro.m_dati, nullptr);
        m_size = std::exchange(altro.m_size, 0);
        m_capacita = std::exchange(altro.m_capacita, 0);
        m_area = std::move(altro.m_area);
    }
    return *this;
}

BloccoByte::~BloccoByte() { Libera(); }

void BloccoByte::Libera() noexcept
{
    if (!m_area)
        liberaHeap(m_dati, m_capacita);
    m_area.reset();
    m_dati = nullptr;
    m_size = m_capacita = 0;
}

void BloccoByte::Riserva(qsizetype byte, const std::shared_ptr<AreaBlocchi> &area)
{
    if (byte <= m_capacita)
        return;
    char *nuovi = area ? area->Blocco(std::size_t(byte)) : nullptr;
    const bool nellArea = nuovi != nullptr;
    if (!nuovi && std::size_t(byte) >= kBloccoMappato)
        nuovi = prendiTenuto(byte);
    if (!nuovi && m_area) {
        // Out of the area, into the heap.
        nuovi = static_cast<char *>(std::malloc(std::size_t(byte)));
        if (!nuovi)
            throw std::bad_alloc();
    }
    if (nuovi) {
        if (m_size > 0)
            std::memcpy(nuovi, m_dati, std::size_t(m_size));
        if (!m_area)
            liberaHeap(m_dati, m_capacita);
        m_dati = nuovi;
        if (nellArea)
            m_area = area;
        else
            m_area.reset();
    } else {
        nuovi = static_cast<char *>(std::realloc(m_dati, std::size_t(byte)));
        if (!nuovi)
            throw std::bad_alloc();
        m_dati = nuovi;
    }
    m_capacita = byte;
}

void BloccoByte::cresci(qsizetype almeno) { Riserva(std::max(almeno, m_capacita * 2 + 512), m_area); }

void BloccoByte::Aggiungi(const void *dati, qsizetype n)
{
    // An empty text may have no bytes at all to copy from.
    if (n <= 0)
        return;
    std::memcpy(Spazio(n), dati, std::size_t(n));
    m_size += n;
}
