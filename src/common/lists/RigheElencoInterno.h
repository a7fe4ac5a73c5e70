#pragma once
// What the units of the list engine share and its public headers leave out:
// the buffers of the lines' texts and the order keys beside them.
#include "common/text/Cp1252.h"
#include "common/text/OrdineRighe.h"
#include "common/lists/RigheElenco.h"
#include "platform/Memoria.h"

// A part of fewer lines costs more to hand to another thread than it saves.
inline constexpr int kRighePerParte = 1024;

inline TestoCp1252 RigheElenco::Byte(const Riga &r) const
{
    return {m_testi[std::size_t(r.blocco)].Dati() + r.inizio, r.lunghezza};
}

inline QStringView RigheElenco::Decodificata(const Riga &r) const
{
    return {reinterpret_cast<const char16_t *>(m_testi[std::size_t(r.blocco)].Dati()) + r.inizio, r.lunghezza};
}
