#pragma once
// What the units of the list engine share and its public headers leave out:
// the buffers of the lines' texts and the order keys beside them.
#include "common/text/OrdineRighe.h"
#include "common/lists/RigheElenco.h"
#include "platform/Memoria.h"

// A part of fewer lines costs more to hand to another thread than it saves.
inline constexpr int kRighePerParte = 1024;

inline QStringView RigheElenco::Vista(const Riga &r) const
{
    return m_testi[std::size_t(r.blocco)].Vista(r.inizio, r.lunghezza);
}
