/*
 * Keeps bytes in one heap block that grows by realloc and is moved by handing over its pointer;
 * growth may relocate it, so pointers taken earlier must not be kept.
 */
#include "platform/Memoria.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

BloccoByte::BloccoByte(BloccoByte &&altro) noexcept
    : m_dati(std::exchange(altro.m_dati, nullptr)), m_size(std::exchange(altro.m_size, 0)),
      m_capacita(std::exchange(altro.m_capacita, 0))
{
}

BloccoByte &BloccoByte::operator=(BloccoByte &&altro) noexcept
{
    if (this != &altro) {
        Libera();
        m_dati = std::exchange(altro.m_dati, nullptr);
        m_size = std::exchange(altro.m_size, 0);
        m_capacita = std::exchange(altro.m_capacita, 0);
    }
    return *this;
}

BloccoByte::~BloccoByte() { Libera(); }

void BloccoByte::Libera() noexcept
{
    std::free(m_dati);
    m_dati = nullptr;
    m_size = m_capacita = 0;
}

void BloccoByte::Riserva(qsizetype byte)
{
    if (byte <= m_capacita)
        return;
    // Held apart from m_dati because a failed realloc leaves the old block allocated, still to be
    // freed.
    auto *nuovi = static_cast<char *>(std::realloc(m_dati, std::size_t(byte)));
    if (!nuovi)
        throw std::bad_alloc();
    m_dati = nuovi;
    m_capacita = byte;
}

// Doubling keeps repeated appends cheap: from empty, 10 bytes reserve 512, and needing 513 then
// reserves 1536.
void BloccoByte::cresci(qsizetype almeno) { Riserva(std::max(almeno, m_capacita * 2 + 512)); }

void BloccoByte::Aggiungi(const void *dati, qsizetype n)
{
    // An empty text may have no bytes at all to copy from.
    if (n <= 0)
        return;
    std::memcpy(Spazio(n), dati, std::size_t(n));
    m_size += n;
}
