// Generated sequences of events among three workstations on one planner year:
// readings, stores (whole, blind, stopped at a write), damage to the year and
// the files beside it, copies put back, and stores of the earlier programs as
// the files they leave show them. After each store the promise is checked:
// - a day the saver showed, now empty or cut where no store that read it left
//   it so, is stored as shown (it was asked about, and Enter puts it back);
// - a day stored since with other text is never undone;
// - a day freed or shortened since by a store that read it is kept, unasked,
//   where neither a blind store nor an outside event came since the reading.
// A failing sequence prints as the row of a table.
#include "common/storage/Blocco.h"
#include "common/storage/FileIntero.h"
#include "common/text/Testo.h"
#include "planner/ArchivioPlanning.h"
#include "planner/Planner.h"
#include "planner/VersioniPrecedenti.h"
#include "platform/system/FileIo.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

namespace {

constexpr qsizetype kRecord = 18850;
// The days followed: 1 January, 1 and 3 and 5 March, 18 July, 31 December.
constexpr std::array<int, 6> kSlot = {1, 61, 63, 65, 200, 366};
const std::map<int, QByteArray> kAnno = {
    {1, "Rossi Mario 333 1"}, {61, "Bianchi marzo"}, {200, "Verdi luglio"}, {366, "Fine anno"}};

// A day's text in a year's bytes: none where they do not hold it whole.
std::optional<QString> Testo(const QByteArray &b, int slot)
{
    const int o = OffsetSlot(slot);
    if (o >= b.size() || o + 1 + std::min(50, int(uchar(b[o]))) > b.size())
        return std::nullopt;
    return Trim(QString::fromLatin1(LeggiCampo(b, o)));
}

// What a store that cannot read a text can leave of it: nothing, or its beginning.
bool Lasciabile(const QString &ora, const QString &mostrato)
{
    return ora != mostrato && !mostrato.isEmpty() && (ora.isEmpty() || mostrato.startsWith(ora));
}

class Sequenze : public TestEnv {
protected:
    QString anno() const { return path(QStringLiteral("Prenotazioni veicolo targa AB123CD anno 2024.pln")); }
    QString nota() const { return anno() + QStringLiteral(".parziali"); }
    QString blocco() const { return anno() + QStringLiteral(".blocco"); }
    QString storia() const { return anno() + QStringLiteral(".storia"); }

    struct Postazione {
        bool aperta = false;
        TRecPlanning r;
        LetturaPlanning letto;
        int dal = 0;               // the event of its reading or last store
        bool esternoNonDetto = false; // an outside event came before it that no store had said
        std::set<int> modificati;  // the days changed here since
    };
    struct Perdita {
        int evento;
        qsizetype da; // from which offset; 0: the whole year
    };

    QRandomGenerator m_caso;
    std::array<Postazione, 3> m_p;
    int m_evento = 0;
    QStringList m_righe;                           // the sequence, as a table row
    std::map<int, std::vector<std::pair<int, QString>>> m_voluti; // by day: (event, text) stored on purpose
    std::vector<Perdita> m_perdite;                // blind stores and outside events
    std::vector<int> m_limiti;                     // events the README names as what cannot be told
    std::set<QByteArray> m_anniNostri;             // the years this program's stores found and left
    std::optional<std::map<QString, std::optional<QByteArray>>> m_copia;
    bool m_esternoDaUltimo = false;                // an outside event since the last store of this program
    QStringList m_violazioni;

    int Scegli(int n) { return int(m_caso.bounded(n)); }
    QString Nome(int w) const { return QString(QChar(u'A' + w)); }

    // The files of the year and beside it.
    std::vector<QString> File() const { return {anno(), nota(), blocco(), storia()}; }

    void Esterno(const QString &riga, qsizetype da = 0)
    {
        m_righe << riga;
        m_perdite.push_back({m_evento, da});
        m_esternoDaUltimo = true;
    }

    // The days whose text changed between two versions of the year.
    static std::vector<int> Cambiati(const QByteArray &prima, const QByteArray &dopo)
    {
        std::vector<int> c;
        for (int s : kSlot)
            if (Testo(prima, s) != Testo(dopo, s))
                c.push_back(s);
        return c;
    }

    // A change of a day: a new text, freed, or shortened to its beginning.
    QString NuovoTesto(const QString &ora)
    {
        switch (Scegli(3)) {
        case 0:
            return QStringLiteral("T%1").arg(m_evento);
        case 1:
            return QString();
        default:
            return ora.left(std::max<qsizetype>(1, ora.size() / 2));
        }
    }

    void Leggi(int w)
    {
        Postazione &p = m_p[std::size_t(w)];
        p = {};
        p.aperta = true;
        LeggiPlanning(anno(), p.r, &p.letto);
        p.dal = m_evento;
        p.esternoNonDetto = m_esternoDaUltimo;
        m_righe << Nome(w) + QStringLiteral(" legge");
    }

    // A store of workstation w, every question answered with Enter; fallisce:
    // its writes fail from that one on, the one failing cut after parziale bytes.
    void Salva(int w, std::optional<std::pair<int, qint64>> fallisce)
    {
        Postazione &p = m_p[std::size_t(w)];
        QString riga = Nome(w);
        for (int n = Scegli(3); n > 0; --n) {
            const int s = kSlot[std::size_t(Scegli(int(kSlot.size())))];
            const QString t = NuovoTesto(Trim(p.r.Giorni[s - 1]));
            p.r.Giorni[s - 1] = t;
            p.modificati.insert(s);
            riga += QStringLiteral(" %1=\"%2\"").arg(s).arg(t);
        }
        riga += QStringLiteral(" salva");
        if (fallisce)
            riga += QStringLiteral(" (fermato alla scrittura %1 dopo %2 byte)").arg(fallisce->first).arg(fallisce->second);
        m_righe << riga;
        const QByteArray letti = p.letto.record, prima = ReadBytes(anno());
        SceltePlanning scelte;
        QByteArray avvisato;
        std::set<int> chiesti;
        UnionePlanning u;
        bool scritto = false;
        if (fallisce)
            FailWrites(fallisce->first, fallisce->second, EIO);
        try {
            for (int giro = 0; giro < 20 && !scritto; ++giro) {
                u = UnisciPlanning(anno(), p.r, p.letto, scelte, avvisato);
                if (u.esito == EsitoUnione::Scritto)
                    scritto = true;
                else if (u.esito == EsitoUnione::Danneggiato)
                    avvisato = u.danneggiato;
                // Enter: No on the usual question, every day listed put back.
                for (const CampoCambiato &c : u.contese)
                    scelte[c.campo->offset] = {c.archiviato, false};
                for (const auto *gruppo : {&u.persi, &u.incerti})
                    for (const CampoCambiato &c : *gruppo) {
                        scelte[c.campo->offset] = {c.archiviato, true};
                        if (int(c.campo->offset) >= OffsetSlot(1))
                            chiesti.insert((int(c.campo->offset) - OffsetSlot(1)) / 51 + 1);
                    }
            }
        } catch (const EInOutError &) {
        }
        FailWrites(-1, 0);
        const QByteArray dopo = ReadBytes(anno());
        m_anniNostri.insert(prima);
        m_anniNostri.insert(dopo);
        if (scritto)
            Controlla(w, letti, prima, dopo, chiesti);
        else if (!fallisce)
            m_violazioni << QStringLiteral("%1: the store did not end").arg(Nome(w));
        // What it wrote: on purpose, or blind from where neither was read whole.
        if (dopo != prima) {
            const qsizetype cieco = std::max(PrimoNonIntero(prima), PrimoNonIntero(letti));
            const bool nuovo = prima.isEmpty() && letti.isEmpty();
            for (int s : Cambiati(prima, dopo))
                if (p.modificati.count(s) || chiesti.count(s) || nuovo || OffsetSlot(s) < cieco)
                    m_voluti[s].push_back({m_evento, *Testo(dopo, s)});
            if (!nuovo && cieco < kRecord)
                m_perdite.push_back({m_evento, cieco});
        }
        if (scritto) {
            p.letto = u.letto;
            p.r = u.scritto;
            p.dal = m_evento;
            p.esternoNonDetto = false;
            p.modificati.clear();
            m_esternoDaUltimo = false;
        }
    }

    void Viola(int w, int s, const QString &come)
    {
        m_violazioni << QStringLiteral("%1's store, day %2: %3").arg(Nome(w)).arg(s).arg(come);
    }

    void Controlla(int w, const QByteArray &letti, const QByteArray &prima, const QByteArray &dopo,
                   const std::set<int> &chiesti)
    {
        const Postazione &p = m_p[std::size_t(w)];
        const auto testo = [](const std::optional<QString> &t) { return t.value_or(QStringLiteral("<cut>")); };
        if (dopo.size() < kRecord)
            m_violazioni << QStringLiteral("%1's store left the year cut").arg(Nome(w));
        for (int s : kSlot) {
            const std::optional<QString> t = Testo(letti, s), c = Testo(prima, s), a = Testo(dopo, s);
            const QString m = Trim(p.r.Giorni[s - 1]);
            if (!t)
                continue;
            // Left so by the last store that changed it on purpose since the
            // reading, or by any: an earlier text put back with a copy.
            const auto &voluti = m_voluti[s];
            const bool voluto = c && !voluti.empty() && voluti.back().first > p.dal && voluti.back().second == *c;
            const bool spiegato = c && std::any_of(voluti.begin(), voluti.end(), [&](const auto &v) {
                                      return v.first > p.dal && v.second == *c;
                                  });
            // A blind store or an outside event since the reading; or one
            // before it that no store of this program had said when it was
            // read, which the first to find it says for every reading.
            const bool perdita = p.esternoNonDetto || std::any_of(m_perdite.begin(), m_perdite.end(), [&](const Perdita &x) {
                                     return x.evento > p.dal && OffsetSlot(s) >= x.da;
                                 });
            // A year changed outside the program or by cb7228e, then stored by
            // 2581799, which does not check a year after a store of this
            // program; or put back with a .blocco older than the history: the
            // days that change lost are trusted as that version trusts them.
            const bool limite = std::any_of(m_limiti.begin(), m_limiti.end(),
                                            [&](int e) { return e > p.dal; });
            if (m != *t) {
                // Changed here: this workstation's text where the day may have
                // been lost; where it was changed there too, the question's No
                // keeps the other text.
                if (c && *c != *t && *c != m && (!Lasciabile(*c, *t) || voluto)) {
                    if (a != *c && (!Lasciabile(*c, *t) || !perdita || a != m))
                        Viola(w, s, QStringLiteral("changed here and since to \"%1\", stored \"%2\"").arg(*c, testo(a)));
                } else if (a != m && !(limite && c && a == *c)) {
                    Viola(w, s, QStringLiteral("changed here to \"%1\", stored \"%2\"").arg(m, testo(a)));
                }
                continue;
            }
            if (chiesti.count(s) && !(c && Lasciabile(*c, *t)))
                Viola(w, s, QStringLiteral("asked, stored \"%1\" as shown \"%2\"").arg(testo(c), *t));
            if (!c || *c == *t) {
                if (a != *t)
                    Viola(w, s, QStringLiteral("shown \"%1\", stored \"%2\"").arg(*t, testo(a)));
                continue;
            }
            if (!Lasciabile(*c, *t)) {
                if (a != *c)
                    Viola(w, s, QStringLiteral("\"%1\" stored since, undone to \"%2\"").arg(*c, testo(a)));
                continue;
            }
            if (voluto && !perdita && a != *c)
                Viola(w, s, QStringLiteral("freed or shortened to \"%1\" by a store that read it, undone").arg(*c));
            if (!spiegato && !limite && a != *t)
                Viola(w, s, QStringLiteral("shown \"%1\", left \"%2\" by no store that read it: stored \"%3\"")
                                .arg(*t, *c, testo(a)));
        }
    }

    // The year and its side files as an earlier program's store of the year
    // read now leaves them, with one day changed.
    void Vecchia(int versione)
    {
        const auto v = Versione(versione);
        const int s = kSlot[std::size_t(Scegli(int(kSlot.size())))];
        QString t;
        const StoreVecchio x = SalvaDaVersione(v, anno(), [&](QByteArray &dopo) {
            t = NuovoTesto(Testo(dopo, s).value_or(QString()));
            MettiCampo(dopo, OffsetSlot(s), t.toLatin1());
        }, m_evento);
        m_righe << QStringLiteral("%1 %2=\"%3\" salva").arg(QLatin1String(NomeVersione(v))).arg(s).arg(t);
        if (v == Versione::v2581799 && m_esternoDaUltimo)
            m_limiti.push_back(m_evento);
        for (int c : Cambiati(x.prima, x.dopo))
            if (c == s || OffsetSlot(c) < x.cieco)
                m_voluti[c].push_back({m_evento, *Testo(x.dopo, c)});
        if (x.cieco < kRecord)
            m_perdite.push_back({m_evento, x.cieco});
        // A store that leaves no statement, that found the files disagreeing,
        // or that leaves the year as a store of this program found or left
        // it (its second line then as it was too): none can be told from a
        // year put back.
        if (v == Versione::cb7228e || x.rotta || m_anniNostri.count(x.dopo)) {
            m_perdite.push_back({m_evento, 0});
            m_esternoDaUltimo = true;
        }
    }

    // Damage to a file beside the year, outside the program.
    void Danno()
    {
        const QString f = std::vector<QString>{nota(), blocco(), storia()}[std::size_t(Scegli(3))];
        const QString nome = f.mid(f.lastIndexOf(u'.'));
        QByteArray b = ReadBytes(f);
        switch (Scegli(5)) {
        case 0:
            QFile::remove(f);
            Esterno(nome + QStringLiteral(" cancellato"));
            return;
        case 1:
            b.clear();
            Esterno(nome + QStringLiteral(" svuotato"));
            break;
        case 2:
            b.chop(1);
            Esterno(nome + QStringLiteral(" senza l'ultimo byte"));
            break;
        case 3:
            b = b.left(b.indexOf('\n') + 1);
            Esterno(nome + QStringLiteral(" tagliato alla prima riga"));
            break;
        default:
            if (b.size() > 60)
                b[b.size() - 40] = char(b[b.size() - 40] ^ 0x21);
            Esterno(nome + QStringLiteral(" con un byte cambiato"));
            break;
        }
        if (QFile::exists(f))
            WriteBytes(f, b);
    }

    void Copia()
    {
        m_copia.emplace();
        for (const QString &f : File())
            (*m_copia)[f] = QFile::exists(f) ? std::optional(ReadBytes(f)) : std::nullopt;
        m_righe << QStringLiteral("copia");
    }

    void Rimetti()
    {
        if (!m_copia)
            return Copia();
        const int quali = Scegli(4);
        const char *nomi[] = {"l'anno", "l'anno e .blocco", "tutti i file", "l'anno tagliato a 3250"};
        QStringList file(anno());
        if (quali == 1)
            file << blocco();
        if (quali == 2)
            file << nota() << blocco() << storia();
        for (const QString &f : file) {
            const std::optional<QByteArray> &b = (*m_copia)[f];
            if (!b)
                QFile::remove(f);
            else
                WriteBytes(f, quali == 3 ? b->left(3250) : *b);
        }
        Esterno(QStringLiteral("rimessi dalla copia: ") + QLatin1String(nomi[quali]));
        // The year and .blocco from a copy older than the history: its second
        // line reads as a store since by the earlier version that wrote it.
        if (quali == 1 && !(*m_copia)[storia()])
            m_limiti.push_back(m_evento);
    }

    void Taglia()
    {
        const qsizetype a[] = {0, 3250, 10340};
        const qsizetype n = a[Scegli(3)];
        WriteBytes(anno(), ReadBytes(anno()).left(n));
        Esterno(QStringLiteral("anno tagliato a %1").arg(n));
    }

    // The year as the sequence begins: stored by this program, by an earlier
    // one, written with no file beside it, or none.
    void Inizio()
    {
        switch (Scegli(5)) {
        case 0: {
            ArchiviaAltrove(anno(), [](QByteArray &b) { b = RecordPlanning(kAnno); });
            m_righe << QStringLiteral("anno salvato da questa versione");
            break;
        }
        case 1:
        case 2:
        case 3: {
            WriteBytes(anno(), RecordPlanning(kAnno));
            const int v = Scegli(3);
            Vecchia(v);
            m_righe.last() = QStringLiteral("anno salvato da ") + m_righe.last().section(u' ', 0, 0);
            m_perdite.clear();
            m_limiti.clear();
            break;
        }
        default:
            WriteBytes(anno(), RecordPlanning(kAnno));
            m_righe << QStringLiteral("anno senza file accanto");
            break;
        }
        m_voluti.clear();
        m_esternoDaUltimo = false;
    }

    // One event, chosen at random.
    void Evento()
    {
        ++m_evento;
        const int w = Scegli(3);
        const int e = Scegli(100);
        if (!m_p[std::size_t(w)].aperta || e < 20)
            return Leggi(w);
        if (e < 55)
            return Salva(w, std::nullopt);
        if (e < 63)
            return Salva(w, std::pair<int, qint64>{Scegli(6), std::array<qint64, 3>{0, 20, 60}[std::size_t(Scegli(3))]});
        if (e < 71)
            return Taglia();
        if (e < 79)
            return Danno();
        if (e < 83)
            return Copia();
        if (e < 88)
            return Rimetti();
        return Vecchia(Scegli(3));
    }

    // Runs the sequence of one seed; the violations found.
    QStringList Sequenza(quint32 seme, int lunghezza)
    {
        for (const QString &f : File())
            QFile::remove(f);
        m_caso.seed(seme);
        m_p = {};
        m_evento = 0;
        m_righe.clear();
        m_voluti.clear();
        m_perdite.clear();
        m_limiti.clear();
        m_anniNostri.clear();
        m_copia.reset();
        m_violazioni.clear();
        Inizio();
        for (int i = 0; i < lunghezza && m_violazioni.isEmpty(); ++i)
            Evento();
        return m_violazioni;
    }
};

TEST_F(Sequenze, EverySequenceKeepsTheDaysShownAndTheChangesMadeOnPurpose)
{
    SetLockWait(500);
    // The seeds run can be set (SEQUENZE_PLANNER=first,count) to look further.
    quint32 primo = 1, quanti = 2500;
    if (const QStringList d = qEnvironmentVariable("SEQUENZE_PLANNER").split(u','); d.size() == 2) {
        primo = d[0].toUInt();
        quanti = d[1].toUInt();
    }
    // The first sequence that breaks the promise, as a row.
    for (quint32 seme = primo; seme < primo + quanti; ++seme)
        if (const QStringList v = Sequenza(seme, 12); !v.isEmpty()) {
            ADD_FAILURE() << "seed " << seme << ": " << m_righe.join(QStringLiteral("; ")).toStdString() << "\n  "
                          << v.join(QStringLiteral("\n  ")).toStdString();
            return;
        }
}

} // namespace
