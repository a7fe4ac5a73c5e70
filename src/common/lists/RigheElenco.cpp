#include "common/lists/RigheElencoInterno.h"
#include "common/storage/Archive.h"
#include "common/lists/MisuraRighe.h"
#include "common/text/Simd.h"
#include "platform/Parallelo.h"

#include <QFileInfo>
#include <algorithm>

RigheElenco::RigheElenco() : m_testi(1) {}
RigheElenco::RigheElenco(RigheElenco &&) noexcept = default;
RigheElenco &RigheElenco::operator=(RigheElenco &&) noexcept = default;
RigheElenco::~RigheElenco() = default;

void RigheElenco::Riserva(std::size_t righe)
{
    m_attese = righe;
    m_righe.reserve(righe);
    m_chiavi.reserve(righe);
}

RigheElenco::Riga RigheElenco::Copia(QStringView testo, int record)
{
    // The lines expected get room sized on the lines so far (at first, on
    // this one). Past it, the rest go into a new buffer: the full one is
    // neither copied nor faulted in twice.
    if (const BloccoTesto &ultimo = m_testi.back();
        m_attese > m_righe.size() && ultimo.Size() + testo.size() > ultimo.Capacita()) {
        const qsizetype media = m_righe.empty() ? testo.size() : m_caratteri / qsizetype(m_righe.size()) + 1;
        const auto restanti = qsizetype(m_attese - m_righe.size());
        const qsizetype spazio = restanti * (media + media / 4) + testo.size() + 4096;
        if (ultimo.Size() > 0)
            m_testi.emplace_back();
        m_testi.back().Riserva(spazio);
    }
    BloccoTesto &testi = m_testi.back();
    const Riga r{testi.Size(), testo.size(), record, int(m_testi.size()) - 1};
    testi.Aggiungi(testo);
    m_caratteri += testo.size();
    return r;
}

void RigheElenco::Aggiungi(QStringView testo, int record)
{
    m_chiavi.push_back(dettaglio::ChiaveIniziale(testo, Count()));
    m_righe.push_back(Copia(testo, record));
}

RigheElenco RigheElenco::Unisci(std::vector<RigheElenco> parti)
{
    if (parti.size() == 1)
        return std::move(parti.front());
    RigheElenco tutte;
    tutte.m_testi.clear();
    std::size_t righe = 0;
    for (const auto &p : parti)
        righe += p.m_righe.size();
    tutte.m_righe.reserve(righe);
    tutte.m_chiavi.reserve(righe);
    // The longest lines are kept only if every part found its own.
    const bool trovate =
        std::all_of(parti.begin(), parti.end(), [](const RigheElenco &p) { return !p.m_piuLunghe.empty(); });
    for (auto &p : parti) {
        const int blocchi = int(tutte.m_testi.size());
        const int prime = tutte.Count();
        tutte.m_caratteri += p.m_caratteri;
        for (auto &b : p.m_testi)
            tutte.m_testi.push_back(std::move(b));
        for (Riga r : p.m_righe) {
            r.blocco += blocchi;
            tutte.m_righe.push_back(r);
        }
        for (auto c : p.m_chiavi) {
            c.indice += prime;
            tutte.m_chiavi.push_back(c);
        }
        if (trovate)
            for (auto &l : p.m_piuLunghe) {
                for (auto &riga : l.righe)
                    riga.second += prime;
                tutte.m_piuLunghe.push_back(std::move(l));
            }
    }
    // Lines added later go into a buffer of their own.
    tutte.m_testi.emplace_back();
    return tutte;
}

template <class F>
RigheElenco RigheElenco::InTratti(const QString &percorso, int dimensione, const std::function<void(int)> &tratti,
                                  F &&riga)
{
    const qint64 attese = QFileInfo(percorso).size() / dimensione;
    const int parti = PartiLavoro(attese, kRighePerParte);
    if (tratti)
        tratti(parti);
    std::vector<RigheElenco> righe(static_cast<std::size_t>(parti));
    for (auto &r : righe)
        r.Riserva(std::size_t(attese / parti + 1));
    ScorriArchivioInParti(
        percorso, dimensione, parti,
        [&](int parte, const char *record, int numero) {
            if (const std::optional<QString> testo = riga(parte, record, numero))
                righe[std::size_t(parte)].Aggiungi(*testo, numero);
        },
        [&](int parte) { righe[std::size_t(parte)].TrovaPiuLunghe(); });
    return Unisci(std::move(righe));
}

RigheElenco RigheElenco::DaArchivio(const QString &percorso, int dimensione,
                                    const std::function<std::optional<QString>(const char *, int)> &riga)
{
    return InTratti(percorso, dimensione, {},
                    [&](int, const char *record, int numero) { return riga(record, numero); });
}

RigheElenco RigheElenco::DaArchivio(const QString &percorso, int dimensione,
                                    const std::function<std::optional<ConValore>(const char *, int)> &riga,
                                    double &somma)
{
    // The values of each stretch of the archive, in its order.
    std::vector<std::vector<double>> valori;
    RigheElenco righe = InTratti(percorso, dimensione, [&](int tratti) { valori.resize(std::size_t(tratti)); },
                                 [&](int tratto, const char *record, int numero) -> std::optional<QString> {
                                     std::optional<ConValore> r = riga(record, numero);
                                     if (!r)
                                         return std::nullopt;
                                     valori[std::size_t(tratto)].push_back(r->valore);
                                     return std::move(r->testo);
                                 });
    somma = 0;
    for (const auto &tratto : valori)
        for (const double v : tratto)
            somma += v;
    return righe;
}

void RigheElenco::TrovaPiuLunghe()
{
    // The blocks hold the lines' texts and nothing else: most often one pass
    // over them finds them all printable ASCII.
    const bool ascii = std::all_of(m_testi.begin(), m_testi.end(), [](const BloccoTesto &b) {
        return simd::SoloAscii(b.Vista(0, b.Size()).utf16(), b.Size());
    });
    m_piuLunghe = {
        LineePiuLunghe(0, Count(), [this](int i) { return Vista(m_righe[std::size_t(i)]); }, ascii)};
}
