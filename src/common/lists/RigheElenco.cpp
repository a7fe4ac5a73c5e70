#include "common/lists/RigheElencoInterno.h"
#include "common/storage/Archive.h"
#include "common/lists/MisuraRighe.h"
#include "common/text/Cp1252.h"
#include "common/text/Simd.h"
#include "platform/system/Parallelo.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {
// The most characters of one buffer: a line's start is kept in 32 bits.
constexpr qsizetype kCaratteriBlocco = qsizetype(1) << 31;

// The records of an archive, and the stretches a list of it is read in.
struct Tratti {
    qint64 records;
    int parti;
};
Tratti TrattiDi(const QString &percorso, int dimensione)
{
    const qint64 records = QFileInfo(percorso).size() / dimensione;
    return {records, PartiLavoro(records, kRighePerParte)};
}
} // namespace

RigheElenco::Testi::Testi() : blocchi(1) {}

std::pair<std::uint32_t, int> RigheElenco::Testi::Copia(QStringView testo, std::size_t attese, std::size_t righe)
{
    // The lines expected get room sized on the lines so far (at first, on
    // this one). Past it, the rest go into a new buffer: the full one is
    // neither copied nor faulted in twice. The first buffer holds the first
    // lines only: a search that lists few records shows its rate after them,
    // and a buffer reserved far past what it holds still faults in its start.
    const qsizetype unita = decodificate ? qsizetype(sizeof(char16_t)) : 1;
    if (const BloccoByte &ultimo = blocchi.back();
        (attese > righe && ultimo.Size() + testo.size() * unita > ultimo.Capacita())
        || ultimo.Size() / unita + testo.size() > kCaratteriBlocco) {
        const qsizetype media = righe == 0 ? testo.size() : caratteri / qsizetype(righe) + 1;
        constexpr std::size_t kPrimeRighe = 256;
        const std::size_t attesi = attese > righe ? attese - righe : 1;
        const auto restanti = qsizetype(righe == 0 ? std::min(attesi, kPrimeRighe) : attesi);
        // A sixteenth more than the average, for the lines longer than it.
        const qsizetype spazio =
            std::min(restanti * (media + media / 16) + testo.size() + 4096, kCaratteriBlocco);
        if (ultimo.Size() > 0)
            blocchi.emplace_back();
        blocchi.back().Riserva(spazio * unita, area);
    }
    if (!decodificate) {
        BloccoByte &b = blocchi.back();
        if (CodificaCp1252(b.Spazio(testo.size()), testo)) {
            const auto inizio = std::uint32_t(b.Size());
            b.Scritti(testo.size());
            caratteri += testo.size();
            return {inizio, int(blocchi.size()) - 1};
        }
        Decodifica();
    }
    BloccoByte &b = blocchi.back();
    const auto inizio = std::uint32_t(b.Size() / qsizetype(sizeof(char16_t)));
    b.Aggiungi(testo.utf16(), testo.size() * qsizetype(sizeof(char16_t)));
    caratteri += testo.size();
    return {inizio, int(blocchi.size()) - 1};
}

void RigheElenco::Testi::Decodifica()
{
    if (decodificate)
        return;
    for (BloccoByte &b : blocchi) {
        BloccoByte decodificato;
        decodificato.Riserva(b.Capacita() * qsizetype(sizeof(char16_t)), area);
        DecodificaCp1252(reinterpret_cast<char16_t *>(decodificato.Spazio(b.Size() * qsizetype(sizeof(char16_t)))),
                         {b.Dati(), b.Size()});
        decodificato.Scritti(b.Size() * qsizetype(sizeof(char16_t)));
        b = std::move(decodificato);
    }
    decodificate = true;
}

bool RigheElenco::Testi::SoloAscii() const
{
    // The buffers hold the lines' texts and nothing else.
    return std::all_of(blocchi.begin(), blocchi.end(), [this](const BloccoByte &b) {
        return decodificate
                   ? simd::SoloAscii(reinterpret_cast<const char16_t *>(b.Dati()), b.Size() / qsizetype(sizeof(char16_t)))
                   : ::SoloAscii(TestoCp1252{b.Dati(), b.Size()});
    });
}

QString RigheElenco::Testi::Testo(int blocco, std::uint32_t inizio, std::uint32_t n) const
{
    return decodificate ? Decodificata(blocco, inizio, n).toString() : FromCp1252(Byte(blocco, inizio, n));
}

void RigheElenco::Testi::FuoriLatino(int blocco, std::uint32_t inizio, std::uint32_t n, QString &out) const
{
    if (decodificate)
        simd::FuoriLatino(Decodificata(blocco, inizio, n), out);
    else
        ::FuoriLatino(Byte(blocco, inizio, n), out);
}

void RigheElenco::RifaiChiavi(const Testi &testi, const Riga *posti, dettaglio::ChiaveRiga *chiavi, std::size_t n,
                              int numero, int parti)
{
    for (std::size_t i = 0; i < n; ++i) {
        const Riga &r = posti[i];
        dettaglio::ImpostaChiave(chiavi[i], testi.Decodificata((r.blocco - numero) / parti, r.inizio, r.lunghezza), 0);
    }
}

void RigheElenco::Parte::Aggiungi(QStringView testo, int record, std::size_t visti)
{
    // The lines the stretch will list, at the rate it has listed them so
    // far: a search that lists few records reserves room for few texts.
    const std::size_t attese = std::max(righe + 1, (righe + 1) * (fine - inizio) / std::max<std::size_t>(visti, 1));
    const bool inByte = !testi.decodificate;
    const auto [da, blocco] = testi.Copia(testo, attese, righe);
    posti[righe] = {da, std::uint32_t(testo.size()), record, numero + blocco * parti};
    const int indice = int(inizio + righe);
    raccolta.Aggiungi(int(righe), testo.size(), [testo](QString &out) { simd::FuoriLatino(testo, out); });
    if (!testi.decodificate) {
        // From the bytes just written, while they are in the cache.
        chiavi[righe] = dettaglio::ChiaveIniziale(testi.Byte(blocco, da, std::uint32_t(testo.size())), indice);
    } else {
        // This line has turned the texts before it into decoded ones: so are their keys.
        if (inByte)
            RifaiChiavi(testi, posti, chiavi, righe, numero, parti);
        chiavi[righe] = dettaglio::ChiaveIniziale(testo, indice);
    }
    ++righe;
}

void RigheElenco::Parte::TrovaPiuLunghe()
{
    piuLunghe.clear();
    piuLunghe.push_back(std::move(raccolta).Risultato());
}

RigheElenco::RigheElenco() = default;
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
    const auto [inizio, blocco] = m_testi.Copia(testo, m_attese, m_righe.size());
    return {inizio, std::uint32_t(testo.size()), record, blocco};
}

QString RigheElenco::Testo(const Riga &r) const { return m_testi.Testo(r.blocco, r.inizio, r.lunghezza); }

void RigheElenco::Aggiungi(QStringView testo, int record)
{
    const bool inByte = !m_testi.decodificate;
    const Riga r = Copia(testo, record);
    m_righe.push_back(r);
    if (!m_testi.decodificate) {
        m_chiavi.push_back(dettaglio::ChiaveIniziale(Byte(r), Count() - 1));
    } else {
        if (inByte)
            RifaiChiavi(m_testi, m_righe.data(), m_chiavi.data(), m_chiavi.size(), 0, 1);
        m_chiavi.push_back(dettaglio::ChiaveIniziale(testo, Count() - 1));
    }
}

std::vector<RigheElenco::Parte> RigheElenco::Stanze(RigheElenco &lista, std::size_t righe, int parti,
                                                    const std::function<std::size_t(int)> &inizio,
                                                    const std::shared_ptr<AreaBlocchi> &area)
{
    // Their pages are faulted in by the stretches that write them.
    lista.m_righe = Righe(SenzaAzzerareInArea<Riga>(area));
    lista.m_chiavi = dettaglio::Chiavi(SenzaAzzerareInArea<dettaglio::ChiaveRiga>(area));
    lista.m_righe.resize(righe);
    lista.m_chiavi.resize(righe);
    std::vector<Parte> stanze(static_cast<std::size_t>(parti));
    for (int p = 0; p < parti; ++p) {
        Parte &s = stanze[std::size_t(p)];
        s.inizio = inizio(p);
        s.fine = p + 1 < parti ? inizio(p + 1) : righe;
        s.posti = lista.m_righe.data() + s.inizio;
        s.chiavi = lista.m_chiavi.data() + s.inizio;
        s.numero = p;
        s.parti = parti;
        // Room for a stretch's buffers and its longest lines, taken here for
        // the same reason as its file (ScorriArchivioInParti).
        s.testi.blocchi.reserve(4);
        s.testi.area = area;
        s.piuLunghe.reserve(1);
    }
    return stanze;
}

void RigheElenco::Componi(std::vector<Parte> parti)
{
    // Parts whose texts are bytes are decoded when another part's are not,
    // and their keys set again from the decoded texts.
    if (std::any_of(parti.begin(), parti.end(), [](const Parte &p) { return p.testi.decodificate; })) {
        for (auto &p : parti)
            if (!p.testi.decodificate) {
                p.testi.Decodifica();
                RifaiChiavi(p.testi, p.posti, p.chiavi, p.righe, p.numero, p.parti);
            }
        m_testi.decodificate = true;
    }
    std::size_t blocchi = 0;
    for (const auto &p : parti)
        blocchi = std::max(blocchi, p.testi.blocchi.size());
    m_testi.blocchi.clear();
    m_testi.blocchi.resize(parti.size() * blocchi);
    m_testi.caratteri = 0;
    // The longest lines are kept only if every part found its own.
    const bool trovate = std::all_of(parti.begin(), parti.end(), [](const Parte &p) { return !p.piuLunghe.empty(); });
    m_piuLunghe.clear();
    std::size_t posto = 0;
    for (auto &p : parti) {
        for (std::size_t k = 0; k < p.testi.blocchi.size(); ++k)
            m_testi.blocchi[std::size_t(p.numero) + k * parti.size()] = std::move(p.testi.blocchi[k]);
        m_testi.caratteri += p.testi.caratteri;
        // A stretch that listed fewer lines than its records leaves a gap.
        if (p.inizio != posto) {
            const std::size_t giu = p.inizio - posto;
            std::copy(m_righe.begin() + std::ptrdiff_t(p.inizio), m_righe.begin() + std::ptrdiff_t(p.inizio + p.righe),
                      m_righe.begin() + std::ptrdiff_t(posto));
            for (std::size_t i = 0; i < p.righe; ++i) {
                m_chiavi[posto + i] = m_chiavi[p.inizio + i];
                m_chiavi[posto + i].indice -= int(giu);
            }
        }
        if (trovate)
            for (auto &l : p.piuLunghe) {
                for (auto &riga : l.righe)
                    riga.second += int(posto);
                m_piuLunghe.push_back(std::move(l));
            }
        posto += p.righe;
    }
    m_righe.resize(posto);
    m_chiavi.resize(posto);
    // Lines added later go into a buffer of their own.
    m_testi.blocchi.emplace_back();
}

RigheElenco RigheElenco::Unisci(std::vector<RigheElenco> parti)
{
    if (parti.size() == 1)
        return std::move(parti.front());
    std::vector<std::size_t> inizi{0};
    for (const auto &p : parti)
        inizi.push_back(inizi.back() + p.m_righe.size());
    RigheElenco tutte;
    std::vector<Parte> stanze = Stanze(tutte, inizi.back(), int(parti.size()),
                                       [&](int p) { return inizi[std::size_t(p)]; });
    // Each part's lines go into its room as a stretch gathered there sets them.
    for (std::size_t p = 0; p < parti.size(); ++p) {
        Parte &s = stanze[p];
        RigheElenco &parte = parti[p];
        for (std::size_t i = 0; i < parte.m_righe.size(); ++i) {
            Riga r = parte.m_righe[i];
            r.blocco = s.numero + r.blocco * s.parti;
            s.posti[i] = r;
            s.chiavi[i] = parte.m_chiavi[i];
            s.chiavi[i].indice += int(s.inizio);
        }
        s.righe = parte.m_righe.size();
        s.testi = std::move(parte.m_testi);
        s.piuLunghe = std::move(parte.m_piuLunghe);
    }
    tutte.Componi(std::move(stanze));
    return tutte;
}

std::size_t RigheElenco::RigheInArea(const QString &percorso, int dimensione)
{
    const auto [records, parti] = TrattiDi(percorso, dimensione);
    return parti < 2 ? 0 : std::size_t(records);
}

template <class F>
RigheElenco RigheElenco::InTratti(const QString &percorso, int dimensione, const std::function<void(int)> &tratti,
                                  F &&riga)
{
    const int parti = TrattiDi(percorso, dimensione).parti;
    if (tratti)
        tratti(parti);
    // Every record has a place and a key in one array for the whole list,
    // sized once: each stretch writes its lines into the room of its records.
    RigheElenco tutte;
    std::vector<Parte> stanze;
    ScorriArchivioInParti(
        percorso, dimensione, parti,
        [&](int parte, const char *record, int numero) {
            if (const std::optional<QString> testo = riga(parte, record, numero)) {
                Parte &s = stanze[std::size_t(parte)];
                s.Aggiungi(*testo, numero, std::size_t(numero) - s.inizio);
            }
        },
        [&](int parte) { stanze[std::size_t(parte)].TrovaPiuLunghe(); },
        [&](int records) {
            // The list comes from one area, not from the heap under its lock:
            // on a first list each thread faults in its own pages while the
            // others go on.
            stanze = Stanze(
                tutte, std::size_t(records), parti,
                [&](int p) { return std::size_t(InizioTratto(records, p, parti)); },
                parti > 1 ? AreaBlocchi::Prendi() : nullptr);
        });
    tutte.Componi(std::move(stanze));
    return tutte;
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
    m_piuLunghe = {LineePiuLunghe(
        0, Count(), [this](int i) { return qsizetype(m_righe[std::size_t(i)].lunghezza); },
        [this](int i, QString &out) {
            const Riga &r = m_righe[std::size_t(i)];
            m_testi.FuoriLatino(r.blocco, r.inizio, r.lunghezza, out);
        },
        m_testi.SoloAscii())};
}
