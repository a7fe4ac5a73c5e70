#pragma once
#include "common/Testo.h"

#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <vector>

// The stable order (ConfrontaRighe) of n texts given by index: the indices,
// first to last. The first sixteen characters are compared from a key kept beside
// each index, the texts themselves only where those are equal.
template <class F> std::vector<int> OrdineRighe(int n, F &&testo);

namespace dettaglio {
struct ChiaveRiga {
    std::uint64_t k[4]; // the first sixteen characters, a-z as A-Z, 16 bits each
    int indice;
};
ChiaveRiga ChiaveDi(QStringView testo, int indice);
int ConfrontaViste(QStringView a, QStringView b);
} // namespace dettaglio

template <class F> std::vector<int> OrdineRighe(int n, F &&testo)
{
    std::vector<dettaglio::ChiaveRiga> chiavi;
    chiavi.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i)
        chiavi.push_back(dettaglio::ChiaveDi(QStringView(testo(i)), i));
    std::sort(chiavi.begin(), chiavi.end(), [&](const dettaglio::ChiaveRiga &x, const dettaglio::ChiaveRiga &y) {
        for (int i = 0; i < 4; ++i)
            if (x.k[i] != y.k[i])
                return x.k[i] < y.k[i];
        const int c = dettaglio::ConfrontaViste(QStringView(testo(x.indice)), QStringView(testo(y.indice)));
        return c != 0 ? c < 0 : x.indice < y.indice;
    });
    std::vector<int> ordine(chiavi.size());
    for (std::size_t i = 0; i < chiavi.size(); ++i)
        ordine[i] = chiavi[i].indice;
    return ordine;
}
