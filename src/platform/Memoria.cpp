#include "platform/Memoria.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

namespace {

// Below this a block comes from the heap.
constexpr std::size_t kGrande = std::size_t(4) << 20;
constexpr std::size_t kPagina = std::size_t(2) << 20;

#if defined(Q_OS_LINUX)
// The largest block released is kept for the next long list: its pages are
// already backed, so the next list neither faults nor zeroes them again.
// Up to this size; a larger one goes back to the system.
constexpr std::size_t kTenutoMassimo = std::size_t(512) << 20;

struct Tenuto {
    std::mutex mutex;
    void *dati = nullptr;
    std::size_t byte = 0;
};

Tenuto &tenuto()
{
    static Tenuto t;
    return t;
}

// The kept block when it has at least byte bytes (its size into byte), else nullptr.
void *prendiTenuto(std::size_t &byte)
{
    Tenuto &t = tenuto();
    const std::lock_guard<std::mutex> lock(t.mutex);
    if (!t.dati || t.byte < byte)
        return nullptr;
    byte = std::exchange(t.byte, 0);
    return std::exchange(t.dati, nullptr);
}

// Keeps the block when it is larger than the one kept; the other is unmapped.
void rilascia(void *dati, std::size_t byte) noexcept
{
    if (byte <= kTenutoMassimo) {
        Tenuto &t = tenuto();
        const std::lock_guard<std::mutex> lock(t.mutex);
        if (byte > t.byte) {
            std::swap(dati, t.dati);
            std::swap(byte, t.byte);
        }
    }
    if (dati)
        munmap(dati, byte);
}
#endif

} // namespace

BloccoTesto::BloccoTesto(BloccoTesto &&altro) noexcept
    : m_dati(std::exchange(altro.m_dati, nullptr)), m_size(std::exchange(altro.m_size, 0)),
      m_capacita(std::exchange(altro.m_capacita, 0)), m_byte(std::exchange(altro.m_byte, 0))
{
}

BloccoTesto &BloccoTesto::operator=(BloccoTesto &&altro) noexcept
{
    if (this != &altro) {
        Libera();
        m_dati = std::exchange(altro.m_dati, nullptr);
        m_size = std::exchange(altro.m_size, 0);
        m_capacita = std::exchange(altro.m_capacita, 0);
        m_byte = std::exchange(altro.m_byte, 0);
    }
    return *this;
}

BloccoTesto::~BloccoTesto() { Libera(); }

void BloccoTesto::Libera() noexcept
{
#if defined(Q_OS_LINUX)
    if (m_byte > 0)
        rilascia(m_dati, m_byte);
    else
#endif
        std::free(m_dati);
    m_dati = nullptr;
    m_size = m_capacita = 0;
    m_byte = 0;
}

void BloccoTesto::Riserva(qsizetype caratteri)
{
    if (caratteri <= m_capacita)
        return;
    std::size_t byte = std::size_t(caratteri) * sizeof(char16_t);
    char16_t *nuovi = nullptr;
    std::size_t mappati = 0;
#if defined(Q_OS_LINUX)
    if (byte >= kGrande) {
        byte = (byte + kPagina - 1) / kPagina * kPagina;
        void *p = prendiTenuto(byte);
        if (!p) {
            p = mmap(nullptr, byte, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p == MAP_FAILED)
                throw std::bad_alloc();
            madvise(p, byte, MADV_HUGEPAGE);
        }
        nuovi = static_cast<char16_t *>(p);
        mappati = byte;
    }
#endif
    if (!nuovi) {
        nuovi = static_cast<char16_t *>(std::malloc(byte));
        if (!nuovi)
            throw std::bad_alloc();
    }
    if (m_size > 0)
        std::memcpy(nuovi, m_dati, std::size_t(m_size) * sizeof(char16_t));
    const qsizetype size = m_size;
    Libera();
    m_dati = nuovi;
    m_size = size;
    m_capacita = qsizetype(std::max(byte, mappati) / sizeof(char16_t));
    m_byte = mappati;
}

void BloccoTesto::Aggiungi(QStringView testo)
{
    // An empty text may have no characters at all to copy from.
    if (testo.isEmpty())
        return;
    if (m_size + testo.size() > m_capacita)
        Riserva(std::max(m_size + testo.size(), m_capacita * 2 + 256));
    std::memcpy(m_dati + m_size, testo.utf16(), std::size_t(testo.size()) * sizeof(char16_t));
    m_size += testo.size();
}
