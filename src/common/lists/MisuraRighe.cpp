/*
 * Picks the few lines worth measuring for the width of a list. LineePiuLunghe finds the greatest
 * length, then feeds the lines of that length to RaccoltaPiuLunghe, which keeps one for each
 * distinct key.
 */
#include "common/lists/MisuraRighe.h"

#include <algorithm>
#include <utility>

void RaccoltaPiuLunghe::Riparti(qsizetype n)
{
    m_vista = true;
    m_l.caratteri = n;
    m_l.righe.clear();
    m_latina = false;
    m_viste.clear();
    m_precedente.clear();
}

void RaccoltaPiuLunghe::Conta(int i)
{
    if (m_chiave.isEmpty()) {
        if (!m_latina) {
            m_latina = true;
            m_l.righe.emplace_back(QString(), i);
        }
        return;
    }
    if (m_chiave == m_precedente)
        return;
    // After the swap m_precedente holds the new key, and m_chiave the old buffer for the next line
    // to overwrite.
    std::swap(m_chiave, m_precedente);
    if (m_viste.contains(m_precedente))
        return;
    m_viste.insert(m_precedente);
    m_l.righe.emplace_back(m_precedente, i);
}

PiuLunghe LineePiuLunghe(int da, int a, const std::function<qsizetype(int)> &lunghezza,
                         const std::function<void(int, QString &)> &fuori, bool soloAscii)
{
    qsizetype massimo = 0;
    for (int i = da; i < a; ++i)
        massimo = std::max(massimo, lunghezza(i));
    RaccoltaPiuLunghe r;
    for (int i = da; i < a; ++i) {
        if (lunghezza(i) != massimo)
            continue;
        if (soloAscii) {
            r.Aggiungi(i, massimo, [](QString &out) { out.clear(); });
            break;
        }
        r.Aggiungi(i, massimo, [&](QString &out) { fuori(i, out); });
    }
    PiuLunghe l = std::move(r).Risultato();
    l.caratteri = massimo;
    return l;
}
