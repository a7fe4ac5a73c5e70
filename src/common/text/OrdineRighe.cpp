#include "common/text/OrdineRighe.h"
#include "common/text/Simd.h"
#include "common/text/Testo.h"
#include "platform/system/Parallelo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>

namespace dettaglio {
int ConfrontaViste(QStringView a, QStringView b) { return ConfrontaRighe(a, b); }

namespace {
// The bytes of a key.
constexpr int kByteChiave = 16;

// Byte b of a key, 0 the most significant.
unsigned ByteChiave(const ChiaveRiga &c, int b) { return unsigned(c.k[b / 8] >> (56 - 8 * (b % 8))) & 0xFFu; }

// How many keys have each value of a byte.
using Conteggi = std::array<std::size_t, 256>;

Conteggi Conta(const ChiaveRiga *p, const ChiaveRiga *q, int b)
{
    Conteggi conta{};
    for (const ChiaveRiga *c = p; c < q; ++c)
        ++conta[ByteChiave(*c, b)];
    return conta;
}

// The first byte from b on where the keys differ, kByteChiave when they are
// all equal, and into conta how many keys have each value of it. Keys most
// often differ at b itself: its values are counted in the same pass.
int PrimoDiverso(const ChiaveRiga *p, const ChiaveRiga *q, int b, Conteggi &conta)
{
    if (b == kByteChiave)
        return b;
    conta = {};
    std::uint64_t d[2] = {};
    for (const ChiaveRiga *c = p; c < q; ++c) {
        d[0] |= c->k[0] ^ p->k[0];
        d[1] |= c->k[1] ^ p->k[1];
        ++conta[ByteChiave(*c, b)];
    }
    for (int w = b / 8; w < 2; ++w) {
        const std::uint64_t x = w == b / 8 ? d[w] & (~std::uint64_t(0) >> (8 * (b % 8))) : d[w];
        if (x) {
            const int primo = 8 * w + std::countl_zero(x) / 8;
            if (primo != b)
                conta = Conta(p, q, primo);
            return primo;
        }
    }
    return kByteChiave;
}

// Deals the keys from p to q, in place, into the buckets of their byte b
// (conta, from Conta): each key is swapped straight into the next free place
// of its bucket, without a second array.
void Distribuisci(ChiaveRiga *p, const Conteggi &conta, int b)
{
    std::size_t libero[256], fine[256];
    std::size_t somma = 0;
    for (int v = 0; v < 256; ++v) {
        libero[v] = somma;
        somma += conta[std::size_t(v)];
        fine[v] = somma;
    }
    for (int v = 0; v < 256; ++v)
        while (libero[v] < fine[v]) {
            ChiaveRiga c = p[libero[v]];
            for (unsigned d = ByteChiave(c, b); d != unsigned(v); d = ByteChiave(c, b))
                std::swap(c, p[libero[d]++]);
            p[libero[v]++] = c;
        }
}

bool PrimoIndice(const ChiaveRiga &x, const ChiaveRiga &y) { return x.indice < y.indice; }

// Sorts by bytes from b on, the most significant first: each pass deals the
// keys into the buckets of one byte, and each bucket goes on with the next
// byte where its keys differ. Small buckets are compared. Dealing moves equal
// keys out of their order: keys equal to the end go back in the order of
// their indices.
void OrdinaDaByte(ChiaveRiga *p, ChiaveRiga *q, int b)
{
    constexpr std::ptrdiff_t kConfronto = 32;
    if (q - p <= kConfronto) {
        std::sort(p, q, PrimaChiave);
        return;
    }
    Conteggi conta;
    b = PrimoDiverso(p, q, b, conta);
    if (b == kByteChiave) {
        std::sort(p, q, PrimoIndice);
        return;
    }
    Distribuisci(p, conta, b);
    std::size_t da = 0;
    for (int v = 0; v < 256; ++v) {
        if (conta[v] > 1)
            OrdinaDaByte(p + da, p + da + conta[v], b + 1);
        da += conta[v];
    }
}
} // namespace

void OrdinaChiavi(ChiaveRiga *inizio, ChiaveRiga *fine)
{
    if (fine - inizio >= 2)
        OrdinaDaByte(inizio, fine, 0);
}

namespace {
// Keys from da to a, equal before byte.
struct Segmento {
    std::size_t da, a;
    int byte;
};

// Deals the keys of s by the first byte where they differ, and adds the end
// of each bucket to fini, in order. A bucket larger than quota is dealt again
// by its next byte, so that no stretch needs to be much larger than its
// share; keys equal to the end stay one. With grandi, such a bucket is left
// whole and added there, to be dealt later, and 0 stands for its ends in fini.
void Dividi(ChiaveRiga *base, Segmento s, std::size_t quota, std::vector<std::size_t> &fini,
            std::vector<Segmento> *grandi = nullptr)
{
    Conteggi conta;
    const int b = PrimoDiverso(base + s.da, base + s.a, s.byte, conta);
    if (b == kByteChiave) {
        fini.push_back(s.a);
        return;
    }
    Distribuisci(base + s.da, conta, b);
    std::size_t da = s.da;
    for (int v = 0; v < 256; ++v) {
        if (conta[v] == 0)
            continue;
        const Segmento secchio{da, da + conta[v], b + 1};
        if (conta[v] <= quota) {
            fini.push_back(secchio.a);
        } else if (grandi) {
            grandi->push_back(secchio);
            fini.push_back(0);
        } else {
            Dividi(base, secchio, quota, fini);
        }
        da = secchio.a;
    }
}
} // namespace

std::vector<std::size_t> DividiChiavi(ChiaveRiga *inizio, std::size_t n, int parti)
{
    if (n < 2 || parti < 2)
        return {0, n};
    // Stretches are more than the processors: a bucket up to two shares long
    // keeps the threads about as busy as cutting it would.
    const std::size_t quota = 2 * n / std::size_t(parti) + 1;
    // The first byte on the calling thread; the buckets too large for a
    // stretch are dealt again at once, each on a thread of its own.
    std::vector<std::size_t> primi;
    std::vector<Segmento> grandi;
    Dividi(inizio, {0, n, 0}, quota, primi, &grandi);
    std::vector<std::vector<std::size_t>> dentro(grandi.size());
    if (!grandi.empty())
        InParallelo(int(grandi.size()),
                    [&](int g) { Dividi(inizio, grandi[std::size_t(g)], quota, dentro[std::size_t(g)]); });
    std::vector<std::size_t> fini;
    std::size_t g = 0;
    for (const std::size_t fine : primi) {
        if (fine != 0) {
            fini.push_back(fine);
            continue;
        }
        fini.insert(fini.end(), dentro[g].begin(), dentro[g].end());
        ++g;
    }
    // A stretch ends after the bucket that takes it to its share.
    std::vector<std::size_t> tratti{0};
    for (const std::size_t fatti : fini)
        if (fatti > tratti.back() && fatti * std::size_t(parti) >= n * tratti.size())
            tratti.push_back(fatti);
    return tratti;
}

void ImpostaChiave(ChiaveRiga &chiave, QStringView testo, qsizetype da)
{
    // A missing character counts as 0, below any other: a text before its own
    // continuation, as in ConfrontaRighe.
    const qsizetype n = std::clamp<qsizetype>(testo.size() - da, 0, 8);
    if (n == 8) {
        simd::ChiaveOtto(chiave.k, testo.utf16() + da);
        return;
    }
    char16_t caratteri[8] = {};
    std::copy_n(testo.utf16() + da, n, caratteri);
    simd::ChiaveOtto(chiave.k, caratteri);
}

void ImpostaChiave(ChiaveRiga &chiave, TestoCp1252 testo, qsizetype da)
{
    // Sixteen ranks, those of missing characters 0, as the rank of byte 0.
    RanghiCp1252(chiave.k, testo.dati + da, std::clamp<qsizetype>(testo.size() - da, 0, 16));
}

qsizetype PrefissoComune(TestoCp1252 a, TestoCp1252 b)
{
    // Each byte decodes to a character of its own: equal bytes, equal characters.
    return PrefissoComune(a.dati, b.dati, std::min(a.size(), b.size()));
}

int ConfrontaViste(TestoCp1252 a, TestoCp1252 b)
{
    // As ConfrontaRighe on the decoded texts.
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = PrefissoComune(a, b); i < n; ++i) {
        char16_t x = CarattereCp1252(static_cast<unsigned char>(a.dati[i]));
        char16_t y = CarattereCp1252(static_cast<unsigned char>(b.dati[i]));
        if (x >= u'a' && x <= u'z') x -= 32;
        if (y >= u'a' && y <= u'z') y -= 32;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
} // namespace dettaglio

void OrdinaRighe(QStringList &lines)
{
    const auto ordine = OrdineRighe(int(lines.size()), [&](int i) -> const QString & { return lines[i]; });
    QStringList ordinate;
    ordinate.reserve(lines.size());
    for (const int i : ordine)
        ordinate.push_back(std::move(lines[i]));
    lines = std::move(ordinate);
}
