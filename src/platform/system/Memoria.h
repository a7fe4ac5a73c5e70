#pragma once
// Memory for long lists: growable buffers and vectors, from the heap or from
// an area several threads take blocks from at once; either way a list uses
// again the pages an earlier list faulted in.
#include <QStringView>

#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// Writes a zero into each 4 KB page of [p, p + byte), whose bytes nobody
// needs: its pages are then there, and writable, for the next writer.
void ScriviOgniPagina(char *p, std::size_t byte);

// The size of a huge page.
inline constexpr std::size_t kPaginaGrande = std::size_t(2) << 20;
// Whether the system gives this process huge pages where it asks for them:
// not refused to the process, and given always or on request.
bool PagineGrandiConcesse();
// Asks for huge pages for the whole huge pages within [p, p + byte).
void ChiediPagineGrandi(void *p, std::size_t byte);
// The heap gives a block from this size up a mapping of its own: the
// mapping threshold PreparaMemoria sets (PrimoUso.h documents it).
inline constexpr std::size_t kBloccoMappato = std::size_t(32) << 20;

// Bytes of a mapping of their own, given back to the system when destroyed:
// a large buffer used for a while does not stay among the heap's pages, which
// the heap keeps (PreparaMemoria). Its pages are taken as they are written.
class MemoriaPropria {
public:
    // Throws std::bad_alloc when the system gives no room.
    explicit MemoriaPropria(std::size_t byte);
    MemoriaPropria(const MemoriaPropria &) = delete;
    MemoriaPropria &operator=(const MemoriaPropria &) = delete;
    ~MemoriaPropria();
    char *Dati() const { return m_dati; }

private:
    char *m_dati = nullptr;
    std::size_t m_byte = 0;
};

// Address space for the buffers of a long list that several threads read at
// once: each takes its blocks without the heap's lock, and faults in their
// pages on its own thread while the others go on. An area serves one list;
// once no block of it is left, it serves the next one, with the pages
// faulted in so far up to the bytes it keeps (Tieni); those past it go back
// to the system.
class AreaBlocchi {
public:
    // Free areas kept for the next lists: a list is read while the one it
    // replaces is still shown (PrimoUso.h documents it).
    static constexpr std::size_t kAreeTenute = 2;

    // The bytes from its start whose pages a free area keeps for the next
    // list; none until set.
    static void Tieni(std::size_t byte);
    // An area no list is using; null where none can be had. While an area
    // is being prepared, it waits for it.
    static std::shared_ptr<AreaBlocchi> Prendi();
    // Faults in, on a thread of its own, the first byte bytes (at most those
    // a free area keeps) of a free area, kept for the next list, so that the
    // list finds its pages; returns at once. An area taken from now on waits
    // for it. Preparations run one after the other: a later one readies more
    // of the area an earlier one readied.
    static void PreparaInDisparte(std::size_t byte);
    // Runs on each preparation's thread as it begins (dentro false) and once
    // it holds its area (dentro true); null for none (tests only: a
    // preparation begun while another is inside).
    static void SetInPreparazione(void (*passo)(bool dentro));
    // n bytes, taken from any thread; null once the area lacks room for them.
    char *Blocco(std::size_t n);
    bool Contiene(const void *p) const
    {
        const auto *c = static_cast<const char *>(p);
        return c >= m_inizio && c < m_inizio + m_byte;
    }

    AreaBlocchi(const AreaBlocchi &) = delete;
    AreaBlocchi &operator=(const AreaBlocchi &) = delete;
    ~AreaBlocchi();

private:
    AreaBlocchi(char *inizio, std::size_t byte) : m_inizio(inizio), m_byte(byte) {}
    // A free area, or a new one; null where none can be had.
    static std::shared_ptr<AreaBlocchi> prendi(bool preparando);
    // The preparation, once counted among the areas being prepared.
    static void preparaContata(std::size_t byte);
    static void Restituisci(AreaBlocchi *area);

    char *const m_inizio;
    const std::size_t m_byte;
    std::atomic<std::size_t> m_usati{0};
};

// An allocator with two jobs. Its vectors leave new elements of a trivial
// type as they find them: a vector resized to its final length is then
// written once, by whichever threads fill it, not first zeroed on the calling
// thread. Given an area, it takes its blocks from there while the area has
// room; the vector keeps the area in use, and its copies take theirs from the heap.
template <class T> struct SenzaAzzerareInArea {
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    SenzaAzzerareInArea() noexcept = default;
    explicit SenzaAzzerareInArea(std::shared_ptr<AreaBlocchi> area) noexcept : area(std::move(area)) {}
    template <class U> SenzaAzzerareInArea(const SenzaAzzerareInArea<U> &altro) noexcept : area(altro.area) {}
    SenzaAzzerareInArea select_on_container_copy_construction() const noexcept { return {}; }

    T *allocate(std::size_t n)
    {
        if (area)
            if (char *p = area->Blocco(n * sizeof(T)))
                return reinterpret_cast<T *>(p);
        return std::allocator<T>().allocate(n);
    }
    // A block of the area stays there until the area is free.
    void deallocate(T *p, std::size_t n) noexcept
    {
        if (!area || !area->Contiene(p))
            std::allocator<T>().deallocate(p, n);
    }
    template <class U> void construct(U *p) noexcept { ::new (static_cast<void *>(p)) U; }
    template <class U, class... A> void construct(U *p, A &&...argomenti)
    {
        ::new (static_cast<void *>(p)) U(std::forward<A>(argomenti)...);
    }
    friend bool operator==(const SenzaAzzerareInArea &a, const SenzaAzzerareInArea &b) noexcept
    {
        return a.area == b.area;
    }

    std::shared_ptr<AreaBlocchi> area;
};

// A growable block of bytes. The last block freed from kBloccoMappato up is
// kept for the next one that fits: a grid of many rows filled again reuses
// its pages instead of faulting in a new mapping.
class BloccoByte {
public:
    BloccoByte() = default;
    BloccoByte(const BloccoByte &) = delete;
    BloccoByte &operator=(const BloccoByte &) = delete;
    BloccoByte(BloccoByte &&altro) noexcept;
    BloccoByte &operator=(BloccoByte &&altro) noexcept;
    ~BloccoByte();

    // Room for byte bytes in all; from area while it has room, else from the heap.
    void Riserva(qsizetype byte, const std::shared_ptr<AreaBlocchi> &area = {});
    // Room for n more bytes at the end (the block grows when it lacks it);
    // Scritti(n) then counts those written.
    char *Spazio(qsizetype n)
    {
        if (m_size + n > m_capacita)
            cresci(m_size + n);
        return m_dati + m_size;
    }
    void Scritti(qsizetype n) { m_size += n; }
    void Aggiungi(const void *dati, qsizetype n);
    qsizetype Size() const { return m_size; }
    qsizetype Capacita() const { return m_capacita; }
    const char *Dati() const { return m_dati; }

private:
    void cresci(qsizetype almeno);
    void Libera() noexcept;

    char *m_dati = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacita = 0;
    // The area the bytes lie in; none when they are the heap's.
    std::shared_ptr<AreaBlocchi> m_area;
};
