#pragma once
// Growable buffers for long lists: one block from the heap each, so a list
// uses again the pages an earlier list faulted in.
#include <QStringView>

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

// An allocator whose vectors leave new elements of a trivial type as they
// find them: a vector resized to its final length is then written once, by
// whichever threads fill it, not first zeroed on the calling thread.
template <class T> struct SenzaAzzerare : std::allocator<T> {
    SenzaAzzerare() noexcept = default;
    template <class U> SenzaAzzerare(const SenzaAzzerare<U> &) noexcept {}
    template <class U> void construct(U *p) noexcept { ::new (static_cast<void *>(p)) U; }
    template <class U, class... A> void construct(U *p, A &&...argomenti)
    {
        ::new (static_cast<void *>(p)) U(std::forward<A>(argomenti)...);
    }
};

// A growable block of bytes.
class BloccoByte {
public:
    BloccoByte() = default;
    BloccoByte(const BloccoByte &) = delete;
    BloccoByte &operator=(const BloccoByte &) = delete;
    BloccoByte(BloccoByte &&altro) noexcept;
    BloccoByte &operator=(BloccoByte &&altro) noexcept;
    ~BloccoByte();

    void Riserva(qsizetype byte);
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
};

// A growable text buffer.
class BloccoTesto {
public:
    void Riserva(qsizetype caratteri) { m_byte.Riserva(caratteri * qsizetype(sizeof(char16_t))); }
    void Aggiungi(QStringView testo)
    {
        m_byte.Aggiungi(testo.utf16(), testo.size() * qsizetype(sizeof(char16_t)));
    }
    qsizetype Size() const { return m_byte.Size() / qsizetype(sizeof(char16_t)); }
    qsizetype Capacita() const { return m_byte.Capacita() / qsizetype(sizeof(char16_t)); }
    QStringView Vista(qsizetype inizio, qsizetype lunghezza) const
    {
        return {reinterpret_cast<const char16_t *>(m_byte.Dati()) + inizio, lunghezza};
    }

private:
    BloccoByte m_byte;
};
