#pragma once
// Private to the list engine: the sort of list lines and grid rows, read by
// their source files alone.
#include "common/text/ChiaveRiga.h"
#include "common/text/Cp1252.h"
#include "common/text/Simd.h"
#include "common/text/Testo.h"
#include "platform/system/Memoria.h"
#include "platform/system/Parallelo.h"

#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

// The stable order (ConfrontaRighe) of n texts given by index: the indices,
// first to last. Texts are ordered by keys of their first characters kept
// beside each index; a run of equal keys is ordered again by the next
// characters, and texts are compared themselves only where they tie to the end.
template <class F> std::vector<int> OrdineRighe(int n, F &&testo);

namespace dettaglio {
// How many characters a key holds, for a text of each kind.
template <class Vista> inline constexpr qsizetype kCaratteriChiave = 8;
template <> inline constexpr qsizetype kCaratteriChiave<TestoCp1252> = 16;
// The key of the characters from da; a missing character counts as 0.
void ImpostaChiave(ChiaveRiga &chiave, QStringView testo, qsizetype da);
void ImpostaChiave(ChiaveRiga &chiave, TestoCp1252 testo, qsizetype da);
// The key of a text's first characters, for the text of that index.
template <class Vista> inline ChiaveRiga ChiaveIniziale(Vista testo, int indice)
{
    ChiaveRiga c;
    c.indice = indice;
    ImpostaChiave(c, testo, 0);
    return c;
}
int ConfrontaViste(QStringView a, QStringView b);
// The same for texts kept in Windows-1252 bytes: they sort as their decoded texts.
int ConfrontaViste(TestoCp1252 a, TestoCp1252 b);
qsizetype PrefissoComune(TestoCp1252 a, TestoCp1252 b);
// A text as the sort reads it: decoded texts as views, bytes as they are.
inline QStringView VistaOrdine(QStringView testo) { return testo; }
inline TestoCp1252 VistaOrdine(TestoCp1252 testo) { return testo; }
// Sorts keys by PrimaChiave, in place.
void OrdinaChiavi(ChiaveRiga *inizio, ChiaveRiga *fine);
// Deals the n keys in place by the first byte where they differ (a bucket
// larger than a stretch's share by the next bytes too), and cuts them into
// at most parti stretches of about equal length: every key of a stretch comes
// before every key of the next one, and equal keys lie in one stretch.
// Returns where the stretches start, and the end.
std::vector<std::size_t> DividiChiavi(ChiaveRiga *chiavi, std::size_t n, int parti);

inline bool StessaChiave(const ChiaveRiga &x, const ChiaveRiga &y) { return x.k[0] == y.k[0] && x.k[1] == y.k[1]; }

inline bool PrimaChiave(const ChiaveRiga &x, const ChiaveRiga &y)
{
    if (x.k[0] != y.k[0])
        return x.k[0] < y.k[0];
    if (x.k[1] != y.k[1])
        return x.k[1] < y.k[1];
    return x.indice < y.indice;
}
} // namespace dettaglio

// The same, with the key of each text's first sixteen characters already set
// (ChiaveIniziale, indices 0 to n-1): a list sets each key while its
// line is still in the cache. The sort is shared among up to parti threads;
// testo is then called from each of them.
template <class F> std::vector<int> OrdineRighe(dettaglio::Chiavi chiavi, F &&testo, int parti = 1);

// The same order handed over as it is found: metti(posto, indice) for every
// place, from the thread that sorted that stretch, each place once. The keys
// are sorted where they are and left to the caller; metti may write over the
// key of its place, whose index it is given.
template <class F, class M>
void MettiInOrdine(dettaglio::Chiavi &chiavi, F &&testo, int parti, M &&metti);

template <class F> std::vector<int> OrdineRighe(int n, F &&testo)
{
    dettaglio::Chiavi chiavi;
    chiavi.reserve(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        chiavi.push_back(dettaglio::ChiaveIniziale(QStringView(testo(i)), i));
    return OrdineRighe(std::move(chiavi), testo);
}

namespace dettaglio {
// Sorts the keys from inizio to fine, their texts' order.
template <class F> void OrdinaTratto(ChiaveRiga *chiavi, std::size_t inizio, std::size_t fine, F &testo)
{
    constexpr qsizetype kPasso = kCaratteriChiave<decltype(VistaOrdine(testo(0)))>;
    struct Tratto {
        std::size_t inizio, fine;
        qsizetype da;
    };
    std::vector<Tratto> daOrdinare{{inizio, fine, 0}};
    while (!daOrdinare.empty()) {
        const Tratto t = daOrdinare.back();
        daOrdinare.pop_back();
        OrdinaChiavi(chiavi + t.inizio, chiavi + t.fine);
        for (std::size_t i = t.inizio; i < t.fine;) {
            std::size_t j = i + 1;
            while (j < t.fine && StessaChiave(chiavi[i], chiavi[j]))
                ++j;
            if (j - i > 1) {
                // Characters every text of the run shares need no key: the next
                // key starts where the first of them differs.
                const auto primo = VistaOrdine(testo(chiavi[i].indice));
                qsizetype comune = primo.size();
                bool uguali = true;
                for (std::size_t h = i + 1; h < j; ++h) {
                    const auto altro = VistaOrdine(testo(chiavi[h].indice));
                    comune = std::min(comune, PrefissoComune(primo, altro));
                    uguali = uguali && altro.size() == primo.size();
                }
                // Identical texts stay in the order of their indices, as the keys' sort left them.
                if (!uguali || comune < primo.size()) {
                    const qsizetype da = std::max(t.da + kPasso, comune);
                    const bool oltre = std::any_of(chiavi + i, chiavi + j, [&](const ChiaveRiga &c) {
                        return VistaOrdine(testo(c.indice)).size() > da;
                    });
                    if (oltre) {
                        for (std::size_t h = i; h < j; ++h)
                            ImpostaChiave(chiavi[h], VistaOrdine(testo(chiavi[h].indice)), da);
                        daOrdinare.push_back({i, j, da});
                    } else {
                        // Equal to their ends, apart from case and characters 0.
                        std::sort(chiavi + i, chiavi + j, [&](const ChiaveRiga &x, const ChiaveRiga &y) {
                            const int c =
                                ConfrontaViste(VistaOrdine(testo(x.indice)), VistaOrdine(testo(y.indice)));
                            return c != 0 ? c < 0 : x.indice < y.indice;
                        });
                    }
                }
            }
            i = j;
        }
    }
}
} // namespace dettaglio

template <class F, class M>
void MettiInOrdine(dettaglio::Chiavi &chiavi, F &&testo, int parti, M &&metti)
{
    using namespace dettaglio;
    ChiaveRiga *dati = chiavi.data();
    const std::vector<std::size_t> tratti =
        parti > 1 ? DividiChiavi(dati, chiavi.size(), parti) : std::vector<std::size_t>{0, chiavi.size()};
    InParallelo(int(tratti.size()) - 1, [&](int t) {
        const std::size_t da = tratti[std::size_t(t)], a = tratti[std::size_t(t) + 1];
        OrdinaTratto(dati, da, a, testo);
        for (std::size_t i = da; i < a; ++i)
            metti(i, dati[i].indice);
    });
}

template <class F> std::vector<int> OrdineRighe(dettaglio::Chiavi chiavi, F &&testo, int parti)
{
    std::vector<int> ordine(chiavi.size());
    MettiInOrdine(chiavi, testo, parti, [&](std::size_t posto, int indice) { ordine[posto] = indice; });
    return ordine;
}
