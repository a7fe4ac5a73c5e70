#include "common/lists/RigheElencoInterno.h"
#include "common/storage/Archive.h"
#include "common/lists/MisuraRighe.h"
#include "common/text/Cp1252.h"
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
    const qsizetype unita = m_decodificate ? qsizetype(sizeof(char16_t)) : 1;
    if (const BloccoByte &ultimo = m_testi.back();
        m_attese > m_righe.size() && ultimo.Size() + testo.size() * unita > ultimo.Capacita()) {
        const qsizetype media = m_righe.empty() ? testo.size() : m_caratteri / qsizetype(m_righe.size()) + 1;
        const auto restanti = qsizetype(m_attese - m_righe.size());
        const qsizetype spazio = restanti * (media + media / 4) + testo.size() + 4096;
        if (ultimo.Size() > 0)
            m_testi.emplace_back();
        m_testi.back().Riserva(spazio * unita);
    }
    if (!m_decodificate) {
        BloccoByte &testi = m_testi.back();
        if (CodificaCp1252(testi.Spazio(testo.size()), testo)) {
            const Riga r{testi.Size(), testo.size(), record, int(m_testi.size()) - 1};
            testi.Scritti(testo.size());
            m_caratteri += testo.size();
            return r;
        }
        Decodifica();
    }
    BloccoByte &testi = m_testi.back();
    const Riga r{testi.Size() / qsizetype(sizeof(char16_t)), testo.size(), record, int(m_testi.size()) - 1};
    testi.Aggiungi(testo.utf16(), testo.size() * qsizetype(sizeof(char16_t)));
    m_caratteri += testo.size();
    return r;
}

void RigheElenco::Decodifica()
{
    if (m_decodificate)
        return;
    for (BloccoByte &b : m_testi) {
        BloccoByte decodificato;
        decodificato.Riserva(b.Capacita() * qsizetype(sizeof(char16_t)));
        DecodificaCp1252(reinterpret_cast<char16_t *>(decodificato.Spazio(b.Size() * qsizetype(sizeof(char16_t)))),
                         {b.Dati(), b.Size()});
        decodificato.Scritti(b.Size() * qsizetype(sizeof(char16_t)));
        b = std::move(decodificato);
    }
    m_decodificate = true;
}

QString RigheElenco::Testo(const Riga &r) const
{
    return m_decodificate ? Decodificata(r).toString() : FromCp1252(Byte(r));
}

void RigheElenco::FuoriLatino(const Riga &r, QString &out) const
{
    if (m_decodificate)
        simd::FuoriLatino(Decodificata(r), out);
    else
        ::FuoriLatino(Byte(r), out);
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
    // Parts whose texts are bytes are decoded when another part's are not.
    if (std::any_of(parti.begin(), parti.end(), [](const RigheElenco &p) { return p.m_decodificate; })) {
        for (auto &p : parti)
            p.Decodifica();
        tutte.m_decodificate = true;
    }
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
    const bool ascii = std::all_of(m_testi.begin(), m_testi.end(), [this](const BloccoByte &b) {
        return m_decodificate ? simd::SoloAscii(reinterpret_cast<const char16_t *>(b.Dati()),
                                                b.Size() / qsizetype(sizeof(char16_t)))
                              : SoloAscii(TestoCp1252{b.Dati(), b.Size()});
    });
    m_piuLunghe = {LineePiuLunghe(
        0, Count(), [this](int i) { return m_righe[std::size_t(i)].lunghezza; },
        [this](int i, QString &out) { FuoriLatino(m_righe[std::size_t(i)], out); }, ascii)};
}
