#pragma once
// What the units of the list engine share and its public headers leave out:
// how a line's text is found in its buffer.
// Private to the list engine.
#include "common/lists/RigheElenco.h"
#include "common/text/OrdineRighe.h"

// A part of fewer lines costs more to hand to another thread than it saves.
inline constexpr int kRighePerParte = 1024;

inline TestoCp1252 RigheElenco::Testi::Byte(int blocco, std::uint32_t inizio, std::uint32_t n) const
{
    return {blocchi[std::size_t(blocco)].Dati() + inizio, qsizetype(n)};
}

inline QStringView RigheElenco::Testi::Decodificata(int blocco, std::uint32_t inizio, std::uint32_t n) const
{
    return {reinterpret_cast<const char16_t *>(blocchi[std::size_t(blocco)].Dati()) + inizio, qsizetype(n)};
}

inline TestoCp1252 RigheElenco::Byte(const Riga &r) const { return m_testi.Byte(r.blocco, r.inizio, r.lunghezza); }

inline QStringView RigheElenco::Decodificata(const Riga &r) const
{
    return m_testi.Decodificata(r.blocco, r.inizio, r.lunghezza);
}
