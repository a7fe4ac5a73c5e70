#include "platform/Memoria.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

BloccoTesto::BloccoTesto(BloccoTesto &&altro) noexcept
    : m_dati(std::exchange(altro.m_dati, nullptr)), m_size(std::exchange(altro.m_size, 0)),
      m_capacita(std::exchange(altro.m_capacita, 0))
{
}

BloccoTesto &BloccoTesto::operator=(BloccoTesto &&altro) noexcept
{
    if (this != &altro) {
        Libera();
        m_dati = std::exchange(altro.m_dati, nullptr);
        m_size = std::exchange(altro.m_size, 0);
        m_capacita = std::exchange(altro.m_capacita, 0);
    }
    return *this;
}

BloccoTesto::~BloccoTesto() { Libera(); }

void BloccoTesto::Libera() noexcept
{
    std::free(m_dati);
    m_dati = nullptr;
    m_size = m_capacita = 0;
}

void BloccoTesto::Riserva(qsizetype caratteri)
{
    if (caratteri <= m_capacita)
        return;
    auto *nuovi = static_cast<char16_t *>(std::realloc(m_dati, std::size_t(caratteri) * sizeof(char16_t)));
    if (!nuovi)
        throw std::bad_alloc();
    m_dati = nuovi;
    m_capacita = caratteri;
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
