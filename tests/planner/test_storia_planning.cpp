// Generated sequences of events among three workstations on one planner year:
// readings, stores (whole, or stopped at any of their writes), the year cut,
// the journal and the seal damaged, copies put back, and stores of earlier
// programs, which keep no journal. A model follows, from the events alone,
// which state of the year each file holds or names, and gives by the rules of
// planner/FileAnno.md what each reading shows and what each store leaves, day
// by day; the files are read only to check them, and after a stopped store to
// learn whether its journal line stayed. A failing sequence prints as the row
// of a table.
#include "common/storage/Blocco.h"
#include "common/storage/FileIntero.h"
#include "common/text/Testo.h"
#include "planner/ArchivioPlanning.h"
#include "planner/Planner.h"
#include "planner/VersioniPrecedenti.h"
#include "platform/system/FileIo.h"
#include "support/TestEnv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

constexpr qsizetype kRecord = 18850;
// The days followed: 1 January, 1 and 3 and 5 March, 18 July, 31 December.
constexpr std::array<int, 6> kSlot = {1, 61, 63, 65, 200, 366};
const std::map<int, QByteArray> kAnno = {
    {1, "Rossi Mario 333 1"}, {61, "Bianchi marzo"}, {200, "Verdi luglio"}, {366, "Fine anno"}};

QByteArray Sha1(QByteArrayView b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex(); }
// The digest that names a year in the journal and the seal.
QByteArray Impronta(QByteArrayView b) { return Sha1(b).left(16); }
// A line's content, where it passes its check.
std::optional<QByteArray> Controllata(const QByteArray &riga)
{
    if (riga.size() < 10 || riga[riga.size() - 9] != ' ' || Sha1(riga.left(riga.size() - 9)).left(8) != riga.right(8))
        return std::nullopt;
    return riga.left(riga.size() - 9);
}
QByteArrayList RigheIntere(const QByteArray &b)
{
    QByteArrayList r = b.left(b.lastIndexOf('\n') + 1).split('\n');
    r.removeLast();
    return r;
}

const FieldList &Campi() { return TRecPlanning::Fields(); }
bool Intero(const FieldInfo &f, QByteArrayView b)
{
    const auto o = qsizetype(f.offset);
    return o < b.size() && o + 1 + std::min(int(uchar(b[o])), f.capacity) <= b.size();
}
// A field's text; empty where the bytes do not hold it whole.
QString Testo(const FieldInfo &f, QByteArrayView b) { return Intero(f, b) ? f.get(b.data()) : QString(); }
QString Nome(const FieldInfo &f)
{
    return f.offset >= std::size_t(OffsetSlot(1)) ? QStringLiteral("day %1").arg((int(f.offset) - OffsetSlot(1)) / 51 + 1)
                                                  : f.name;
}
bool Seguito(const FieldInfo &f)
{
    return f.offset < std::size_t(OffsetSlot(1))
           || std::find_if(kSlot.begin(), kSlot.end(), [&](int s) { return std::size_t(OffsetSlot(s)) == f.offset; })
                  != kSlot.end();
}
// A loss, not a change: a text emptied or cut to its beginning.
bool Lasciabile(const QString &ora, const QString &prima)
{
    const QString o = Trim(ora), p = Trim(prima);
    return o != p && !p.isEmpty() && (o.isEmpty() || p.startsWith(o));
}

// The journal as its written form says, read apart from the program: each
// line checked, and the chain of stores from its checkpoint.
struct Giornale {
    int righe = 0;
    bool intero = false; // every line checked, and each store follows the one before
    QByteArray id;
    qint64 n = 0;
    QByteArray anno; // the year the chain ends at
};
Giornale LeggiGiornale(const QByteArray &b)
{
    Giornale g;
    const QByteArrayList righe = RigheIntere(b);
    g.righe = int(righe.size());
    bool ok = !righe.isEmpty();
    for (qsizetype i = 0; i < righe.size() && ok; ++i) {
        const std::optional<QByteArray> riga = Controllata(righe[i]);
        const QByteArrayList p = riga ? riga->split(' ') : QByteArrayList();
        if (i == 0) {
            ok = p.size() == 8 && p[0] == "K1";
            g.anno = ok ? QByteArray::fromBase64(p[6]) : QByteArray();
        } else {
            ok = p.size() == 5 && p[0] == "E1" && p[1] == g.id && p[2].toLongLong() == g.n + 1;
            for (const QByteArray &c : ok && p[4] != "-" ? p[4].split(',') : QByteArrayList()) {
                const qsizetype due = c.indexOf(':'), da = c.left(due).toLongLong();
                const QByteArray byte = QByteArray::fromBase64(c.mid(due + 1));
                ok = ok && due > 0 && da + byte.size() <= g.anno.size();
                if (ok)
                    g.anno.replace(da, byte.size(), byte);
            }
        }
        ok = ok && g.anno.size() == kRecord && Impronta(g.anno) == p[3];
        if (ok) {
            g.id = p[1];
            g.n = p[2].toLongLong();
        }
    }
    g.intero = ok;
    return g;
}
// The seal, the hold file's second line: identity, number, digest.
std::optional<QByteArrayList> LeggiSigillo(const QByteArray &blocco)
{
    const QByteArrayList righe = RigheIntere(blocco);
    const std::optional<QByteArray> s = righe.size() >= 2 ? Controllata(righe[1]) : std::nullopt;
    const QByteArrayList p = s ? s->split(' ') : QByteArrayList();
    if (p.size() != 5 || p[0] != "G1")
        return std::nullopt;
    return p.mid(1, 3);
}

// A state of the year a store of this program left.
struct Nodo {
    QByteArray anno;
    int padre = -1; // the state the store started from; -1: it began a journal
    int stirpe = 0; // the journal it began or carried on
    qint64 n = 1;
    QByteArray visto; // the year as the store found it, where it was not a state's
};
struct RigaGiornale {
    int nodo;
    bool intatta = true;
};
// The journal as the events left it.
struct ModelloGiornale {
    bool esiste = false;
    bool punto = false; // its first line is the checkpoint
    std::vector<RigaGiornale> righe;
    std::set<int> noti;                // the earlier states its checkpoint names
    std::optional<QByteArray> trovato; // the year the store that began it found
};
// The files of the year as the events left them.
struct Files {
    QByteArray anno;
    ModelloGiornale giornale;
    std::optional<int> sigillo; // the state the seal names
};

// What the files say the year is, by the rules of FileAnno.md.
struct Vista {
    StatoAnno::Esito esito = StatoAnno::SenzaGiornale;
    QByteArray record;             // the year as it stands (SenzaGiornale: the file's bytes, maybe cut)
    QByteArray giornale;           // Esterno: the journal's year
    std::set<std::size_t> persi;   // Esterno: the fields whose text in the file looks lost
    std::optional<int> nodo;       // where in a journal
};

const char *NomeEsito(StatoAnno::Esito e)
{
    const char *nomi[] = {"Fidato", "Riparato", "Esterno", "SenzaGiornale"};
    return nomi[int(e)];
}

// One event of a sequence, as a row of a table says it.
struct Evento {
    enum Tipo {
        Legge, Salva, TagliaAnno, CancellaAnno, ByteGiornale, RigaVia, TaglioRiga, GiornaleVuoto, GiornaleVia,
        ByteSigillo, BloccoVia, Copia, RimettiAnno, RimettiTagliato, RimettiConBlocco, RimettiTutto, Vecchia
    };
    Tipo tipo = Legge;
    int w = 0;
    std::vector<std::pair<int, QString>> giorni; // the days changed, and how
    std::optional<std::pair<int, qint64>> fallisce; // writes fail after so many, the first cut after so many bytes
    qsizetype n = 0;                            // a byte, or where a file is cut
    int riga = 0;                               // a line of the journal, from 1
    Versione versione = Versione::cb7228e;

    QString Parole() const
    {
        const QString chi(QChar(u'A' + w));
        QString giorniDetti;
        for (const auto &[s, t] : giorni)
            giorniDetti += QStringLiteral(" %1=\"%2\"").arg(s).arg(t);
        switch (tipo) {
        case Legge:
            return chi + QStringLiteral(" reads");
        case Salva:
            return chi + giorniDetti + QStringLiteral(" stores")
                   + (fallisce ? QStringLiteral(" (writes fail after %1, cut after %2 bytes)").arg(fallisce->first).arg(fallisce->second)
                               : QString());
        case TagliaAnno:
            return QStringLiteral("year cut at %1").arg(n);
        case CancellaAnno:
            return QStringLiteral("year deleted");
        case ByteGiornale:
            return QStringLiteral("journal: byte %1 of line %2 changed").arg(n).arg(riga);
        case RigaVia:
            return QStringLiteral("journal: line %1 deleted").arg(riga);
        case TaglioRiga:
            return QStringLiteral("journal: line %1 cut after %2 bytes").arg(riga).arg(n);
        case GiornaleVuoto:
            return QStringLiteral("journal emptied");
        case GiornaleVia:
            return QStringLiteral("journal deleted");
        case ByteSigillo:
            return QStringLiteral("seal: byte %1 changed").arg(n);
        case BloccoVia:
            return QStringLiteral(".blocco deleted");
        case Copia:
            return QStringLiteral("copy taken");
        case RimettiAnno:
            return QStringLiteral("year put back");
        case RimettiTagliato:
            return QStringLiteral("year put back cut at %1").arg(n);
        case RimettiConBlocco:
            return QStringLiteral("year and .blocco put back");
        case RimettiTutto:
            return QStringLiteral("all files put back");
        case Vecchia:
            return QLatin1String(NomeVersione(versione)) + giorniDetti + QStringLiteral(" stores");
        }
        return {};
    }

    // The event a row's words say; none where they say none.
    static std::optional<Evento> Da(QString parole)
    {
        parole = parole.section(QStringLiteral(" -- "), 0, 0);
        for (int t = Legge; t <= Vecchia; ++t) {
            Evento e;
            e.tipo = Tipo(t);
            QString schema = QRegularExpression::escape(e.Parole());
            schema.replace(QStringLiteral("A\\ "), QStringLiteral("([ABC])\\ "));
            schema.replace(QStringLiteral("0"), QStringLiteral("(\\d+)"));
            schema.replace(QStringLiteral("cb7228e"), QStringLiteral("(\\w+)"));
            if (t == Salva || t == Vecchia)
                schema.replace(QStringLiteral("\\ stores"), QStringLiteral("((?: \\d+=\"[^\"]*\")*) stores(?: \\(writes fail after (\\d+), cut after (\\d+) bytes\\))?"));
            const QRegularExpressionMatch m = QRegularExpression(QLatin1Char('^') + schema + QLatin1Char('$')).match(parole);
            if (!m.hasMatch())
                continue;
            QStringList c = m.capturedTexts().mid(1);
            if (t == Legge || t == Salva)
                e.w = c.takeFirst()[0].unicode() - u'A';
            if (t == Vecchia) {
                const QString v = c.takeFirst();
                for (Versione x : {Versione::cb7228e, Versione::v04dd146, Versione::v2581799})
                    if (v == QLatin1String(NomeVersione(x)))
                        e.versione = x;
            }
            if (t == Salva || t == Vecchia) {
                static const QRegularExpression giorno(QStringLiteral("(\\d+)=\"([^\"]*)\""));
                for (auto g = giorno.globalMatch(c.takeFirst()); g.hasNext();) {
                    const QRegularExpressionMatch x = g.next();
                    e.giorni.push_back({x.captured(1).toInt(), x.captured(2)});
                }
                if (c.size() >= 2 && !c[0].isEmpty())
                    e.fallisce = std::pair<int, qint64>{c[0].toInt(), c[1].toLongLong()};
                return e;
            }
            if (t == ByteGiornale || t == TaglioRiga) {
                const bool rigaPrima = t == TaglioRiga;
                e.riga = c.value(rigaPrima ? 0 : 1).toInt();
                e.n = c.value(rigaPrima ? 1 : 0).toLongLong();
            } else if (t == RigaVia)
                e.riga = c.value(0).toInt();
            else if (!c.isEmpty())
                e.n = c[0].toLongLong();
            return e;
        }
        return std::nullopt;
    }
};

class Sequenze : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        // In memory where the system has a folder there: every store waits
        // for the disk at each write, and the sequences make thousands.
        if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
            m_memoria = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/sequenze-XXXXXX"));
    }
    void TearDown() override
    {
        GiornaleAnno::SetDimensioneMassima(0);
        FailWrites(-1, 0);
        m_memoria.reset();
        TestEnv::TearDown();
    }

    std::unique_ptr<QTemporaryDir> m_memoria;
    QString cartella() const { return m_memoria && m_memoria->isValid() ? m_memoria->path() : m_dir->path(); }
    QString anno() const { return QDir(cartella()).filePath(QStringLiteral("Prenotazioni veicolo targa AB123CD anno 2024.pln")); }
    QString giornale() const { return anno() + QStringLiteral(".giornale"); }
    QString blocco() const { return anno() + QStringLiteral(".blocco"); }
    std::vector<QString> File() const
    {
        return {anno(), giornale(), blocco(), anno() + QStringLiteral(".parziali"), anno() + QStringLiteral(".storia")};
    }

    struct Postazione {
        bool aperta = false;
        TRecPlanning r;
        LetturaPlanning letto;
        std::optional<int> nodo; // the state its reading or last store stood at
        QByteArray annoLetto;    // the year file as it read it, where no journal vouched
        bool esterno = false;    // it read a year changed outside, whose texts no state holds
    };
    struct Copia {
        Files modello;
        std::map<QString, std::optional<QByteArray>> byte;
    };

    QRandomGenerator m_caso;
    std::array<Postazione, 3> m_p;
    std::vector<Nodo> m_nodi;
    std::map<int, QByteArray> m_id; // each journal's identity, once written
    int m_stirpi = 0;
    Files m_f;
    std::optional<Copia> m_copia;
    int m_evento = 0;
    QStringList m_righe;
    QStringList m_violazioni;
    bool m_traccia = qEnvironmentVariableIsSet("SEQUENZE_TRACCIA");
    void Traccia(const Vista &s)
    {
        if (m_traccia)
            m_righe.last() += QStringLiteral(" -- %1 at %2, seal %3").arg(NomeEsito(s.esito), Posizione(s.nodo), Posizione(m_f.sigillo));
    }

    int Scegli(int n) { return n <= 1 ? 0 : int(m_caso.bounded(n)); }
    static QString Chi(int w) { return QString(QChar(u'A' + w)); }
    void Viola(const QString &v) { m_violazioni << QStringLiteral("event %1: %2").arg(m_evento).arg(v); }

    // The journal's lines, derived.
    bool Intero(const ModelloGiornale &g) const
    {
        if (!g.esiste || !g.punto || g.righe.empty())
            return false;
        for (std::size_t i = 0; i < g.righe.size(); ++i) {
            const Nodo &x = m_nodi[std::size_t(g.righe[i].nodo)];
            if (!g.righe[i].intatta)
                return false;
            if (i > 0) {
                const Nodo &prima = m_nodi[std::size_t(g.righe[i - 1].nodo)];
                if (x.stirpe != prima.stirpe || x.n != prima.n + 1)
                    return false;
            }
        }
        return true;
    }
    static std::optional<int> Ultima(const ModelloGiornale &g)
    {
        for (auto i = g.righe.rbegin(); i != g.righe.rend(); ++i)
            if (i->intatta)
                return i->nodo;
        return std::nullopt;
    }
    // Whether a whole journal knows the year file: a state it holds the
    // digest of, the year it was begun from, or the beginning of a state
    // its lines give.
    bool Noto(const ModelloGiornale &g, const QByteArray &anno) const
    {
        if (g.trovato && *g.trovato == anno.left(kRecord))
            return true;
        for (const RigaGiornale &r : g.righe)
            if (anno.size() >= kRecord ? m_nodi[std::size_t(r.nodo)].anno == anno.left(kRecord)
                                       : m_nodi[std::size_t(r.nodo)].anno.startsWith(anno))
                return true;
        if (anno.size() < kRecord)
            return false;
        return std::any_of(g.noti.begin(), g.noti.end(),
                           [&](int k) { return m_nodi[std::size_t(k)].anno == anno.left(kRecord); });
    }

    Vista Valuta(const Files &f) const
    {
        Vista s;
        const QByteArray rec = f.anno.left(kRecord);
        const bool intero = f.anno.size() >= kRecord;
        const bool giornaleIntero = Intero(f.giornale);
        const std::optional<int> ultima = Ultima(f.giornale);
        const int fine = giornaleIntero ? f.giornale.righe.back().nodo : -1;
        if (intero && ultima && m_nodi[std::size_t(*ultima)].anno == rec)
            s = {StatoAnno::Fidato, rec, {}, {}, ultima};
        else if (giornaleIntero && Noto(f.giornale, f.anno))
            s = {StatoAnno::Riparato, m_nodi[std::size_t(fine)].anno, {}, {}, fine};
        else if (intero && f.sigillo && m_nodi[std::size_t(*f.sigillo)].anno == rec)
            s = {StatoAnno::Fidato, rec, {}, {}, f.sigillo};
        else if (giornaleIntero) {
            // The journal's year, with every other text the file holds whole
            // but those that look lost.
            s = {StatoAnno::Esterno, m_nodi[std::size_t(fine)].anno, m_nodi[std::size_t(fine)].anno, {}, fine};
            for (const FieldInfo &c : Campi()) {
                if (!::Intero(c, f.anno))
                    continue;
                const QString a = Testo(c, f.anno), g = Testo(c, s.giornale);
                if (a == g)
                    continue;
                if (Lasciabile(a, g))
                    s.persi.insert(c.offset);
                else
                    c.ref(s.record.data()).set(a);
            }
        } else
            s.record = rec;
        return s;
    }

    // How far the files reach back to a reading: every change since is a
    // store's where the state read is one the state now comes from (with no
    // journal then, where the journal now was begun from the year read, or
    // the year is as read). Where a copy put back made two lines of stores
    // from one state, the state they share.
    struct Portata {
        bool piena = false;
        std::optional<int> comune; // the last state the reading and the year now share
    };
    Portata Raggiunge(const Postazione &p, const Vista &s) const
    {
        if (!p.nodo) {
            if (!s.nodo)
                return {m_f.anno.left(kRecord) == p.annoLetto, {}};
            const ModelloGiornale &g = m_f.giornale;
            return {g.punto && !g.righe.empty() && g.righe[0].intatta && g.trovato && *g.trovato == p.annoLetto
                        && m_nodi[std::size_t(g.righe[0].nodo)].stirpe == m_nodi[std::size_t(*s.nodo)].stirpe,
                    {}};
        }
        if (!s.nodo)
            return {};
        std::set<int> sopra;
        for (int b = *s.nodo; b >= 0; b = m_nodi[std::size_t(b)].padre) {
            if (b == *p.nodo)
                return {true, {}};
            sopra.insert(b);
        }
        for (int b : sopra)
            if (m_nodi[std::size_t(b)].anno == m_nodi[std::size_t(*p.nodo)].anno)
                return {false, b};
        for (int a = *p.nodo; a >= 0; a = m_nodi[std::size_t(a)].padre)
            if (sopra.count(a))
                return {false, a};
        return {};
    }
    enum class Chiesto { No, Forse, Si };
    // A day the reading's line changed since the state shared, to a text the
    // line of the year now never held nor found, was lost with it.
    Chiesto Stato(const Postazione &p, const Portata &r, const Vista &s, const FieldInfo &c) const
    {
        if (r.piena)
            return Chiesto::No;
        if (!r.comune)
            return Chiesto::Si;
        const QString letto = Testo(c, m_nodi[std::size_t(*p.nodo)].anno);
        for (int b = *s.nodo;; b = m_nodi[std::size_t(b)].padre) {
            const Nodo &x = m_nodi[std::size_t(b)];
            if (Testo(c, x.anno) == letto || (b != *r.comune && ::Intero(c, x.visto) && Testo(c, x.visto) == letto))
                return Chiesto::Forse;
            if (b == *r.comune)
                return Chiesto::Si;
        }
    }

    QString Posizione(const std::optional<int> &nodo) const
    {
        if (!nodo)
            return QStringLiteral("none");
        const Nodo &x = m_nodi[std::size_t(*nodo)];
        return QStringLiteral("%1/%2").arg(QString::fromLatin1(m_id.count(x.stirpe) ? m_id.at(x.stirpe) : "?")).arg(x.n);
    }
    QString Posizione(const std::optional<::Posizione> &p) const
    {
        return p ? QStringLiteral("%1/%2").arg(QString::fromLatin1(p->id)).arg(p->n) : QStringLiteral("none");
    }

    // The texts of two years' bytes that differ, field by field, wholeness too.
    QStringList Differenze(const QByteArray &atteso, const QByteArray &visto) const
    {
        QStringList d;
        for (const FieldInfo &c : Campi()) {
            const bool ia = ::Intero(c, atteso), iv = ::Intero(c, visto);
            if (ia == iv && Testo(c, atteso) == Testo(c, visto))
                continue;
            if (!Seguito(c) && d.size() > 3)
                continue;
            d << QStringLiteral("%1 \"%2\"%3, not \"%4\"%5")
                     .arg(Nome(c), Testo(c, visto), iv ? QString() : QStringLiteral(" (cut)"), Testo(c, atteso),
                          ia ? QString() : QStringLiteral(" (cut)"));
        }
        return d;
    }

    // A change of a day: a new text, freed, or shortened to its beginning.
    QString NuovoTesto(const QString &ora)
    {
        switch (Scegli(3)) {
        case 0:
            return QStringLiteral("T%1").arg(m_evento + 1);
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
        const Vista s = Valuta(m_f);
        Traccia(s);
        LeggiPlanning(anno(), p.r, &p.letto);
        p.nodo = s.nodo;
        p.esterno = s.esito == StatoAnno::Esterno;
        p.annoLetto = m_f.anno.left(kRecord);
        if (const QStringList d = Differenze(s.record, p.letto.record); !d.isEmpty())
            Viola(QStringLiteral("%1's reading (%2) shows %3").arg(Chi(w), NomeEsito(s.esito), d.join(QStringLiteral("; "))));
        if (Posizione(p.letto.pos) != Posizione(s.nodo))
            Viola(QStringLiteral("%1's reading (%2) stands at %3, not %4")
                      .arg(Chi(w), NomeEsito(s.esito), Posizione(p.letto.pos), Posizione(s.nodo)));
    }

    // What a store of p may leave, field by field, every question answered
    // with Enter: No on a day changed here and elsewhere, every day listed
    // put back.
    std::vector<QStringList> Atteso(const Postazione &p, const Vista &s, const Portata &r) const
    {
        const TRecPlanning letto = RecordTroncato<TRecPlanning>(p.letto.record);
        std::vector<QStringList> a;
        for (const FieldInfo &c : Campi()) {
            const QString m = c.get(&p.r), letta = c.get(&letto);
            if (!::Intero(c, s.record)) {
                // Given by nothing: as shown here.
                a.push_back({m});
                continue;
            }
            const QString ora = Testo(c, s.record);
            if (!::Intero(c, p.letto.record)) {
                a.push_back({m != letta ? m : ora});
                continue;
            }
            const bool perso = s.persi.count(c.offset) > 0;
            // What a reading showed of a year changed outside, gone since with
            // no store in between: no state ever held it, and it is asked.
            const bool fuori = p.esterno && s.esito != StatoAnno::Esterno && p.nodo && s.nodo && *p.nodo == *s.nodo;
            const Chiesto chiesto = perso || Lasciabile(ora, letta) ? (fuori ? Chiesto::Si : Stato(p, r, s, c))
                                                                     : Chiesto::No;
            if (m != letta) {
                if (perso || chiesto == Chiesto::Si || ora == letta || ora == m)
                    a.push_back({m});
                else
                    a.push_back(chiesto == Chiesto::Forse ? QStringList{m, ora} : QStringList{ora});
            } else
                a.push_back(chiesto == Chiesto::Si ? QStringList{letta}
                                                   : chiesto == Chiesto::Forse ? QStringList{ora, letta} : QStringList{ora});
        }
        return a;
    }

    QStringList Differenze(const std::vector<QStringList> &atteso, const QByteArray &visto) const
    {
        QStringList d;
        for (std::size_t i = 0; i < Campi().size(); ++i) {
            const FieldInfo &c = Campi()[i];
            if (::Intero(c, visto) && atteso[i].contains(Testo(c, visto)))
                continue;
            if (!Seguito(c) && d.size() > 3)
                continue;
            d << QStringLiteral("%1 \"%2\"%3, not \"%4\"")
                     .arg(Nome(c), Testo(c, visto), ::Intero(c, visto) ? QString() : QStringLiteral(" (cut)"),
                          atteso[i].join(QStringLiteral("\" or \"")));
        }
        return d;
    }

    // Whether the store is blind: a field nothing gives that it did not read either.
    bool Cieco(const Postazione &p, const Vista &s) const
    {
        const TRecPlanning letto = RecordTroncato<TRecPlanning>(p.letto.record);
        return std::any_of(Campi().begin(), Campi().end(), [&](const FieldInfo &c) {
            return !::Intero(c, s.record) && !::Intero(c, p.letto.record) && c.get(&p.r) == c.get(&letto);
        });
    }

    // The journal after a store that left nodo from s, as its file shows it
    // written: a line added, or written anew as one checkpoint.
    void Registrato(int nodo, const Vista &s, const QByteArray &prima, const QByteArray &dopo, bool aggiungibile)
    {
        ModelloGiornale &g = m_f.giornale;
        const QByteArrayList righePrima = RigheIntere(prima), righeDopo = RigheIntere(dopo);
        const bool aggiunta = !righePrima.isEmpty() && righeDopo.size() == righePrima.size() + 1 && righeDopo.mid(0, righePrima.size()) == righePrima;
        if (aggiunta && !aggiungibile)
            Viola(QStringLiteral("the journal was added to, not written anew"));
        if (aggiunta && int(righePrima.size()) == int(g.righe.size())) {
            g.righe.push_back({nodo});
            return;
        }
        if (righeDopo.size() != 1)
            Viola(QStringLiteral("the journal written anew holds %1 lines").arg(righeDopo.size()));
        // A checkpoint carries on what the journal it replaces still holds of
        // its own line, and the state the store started from.
        const int stirpe = m_nodi[std::size_t(nodo)].stirpe;
        ModelloGiornale n;
        n.esiste = n.punto = true;
        n.righe = {{nodo}};
        const bool punto = g.punto && !g.righe.empty() && g.righe[0].intatta;
        if (s.nodo && punto && m_nodi[std::size_t(g.righe[0].nodo)].stirpe == stirpe) {
            n.noti = g.noti;
            n.trovato = g.trovato;
        }
        if (s.nodo) {
            for (const RigaGiornale &r : g.righe)
                if (r.intatta && m_nodi[std::size_t(r.nodo)].stirpe == stirpe)
                    n.noti.insert(r.nodo);
            n.noti.insert(*s.nodo);
        }
        if (!s.nodo)
            n.trovato = m_f.anno.left(kRecord);
        g = n;
    }

    // A new state, from s's; its journal's identity learned where it begins one.
    int NuovoNodo(const Vista &s, const QByteArray &record, const Giornale &g)
    {
        Nodo x{record.left(kRecord), s.nodo.value_or(-1), s.nodo ? m_nodi[std::size_t(*s.nodo)].stirpe : ++m_stirpi,
               s.nodo ? m_nodi[std::size_t(*s.nodo)].n + 1 : 1, s.record};
        if (!m_id.count(x.stirpe))
            m_id[x.stirpe] = g.id;
        if (g.id != m_id[x.stirpe] || g.n != x.n)
            Viola(QStringLiteral("the journal ends at %1/%2, not %3/%4")
                      .arg(QString::fromLatin1(g.id)).arg(g.n).arg(QString::fromLatin1(m_id[x.stirpe])).arg(x.n));
        m_nodi.push_back(x);
        return int(m_nodi.size()) - 1;
    }

    // A store of workstation w, its days changed as e says, every question
    // answered with Enter; where e says so its writes fail after so many.
    void Salva(const Evento &e)
    {
        const int w = e.w;
        const auto &fallisce = e.fallisce;
        Postazione &p = m_p[std::size_t(w)];
        for (const auto &[s, t] : e.giorni)
            p.r.Giorni[s - 1] = t;
        const Vista s = Valuta(m_f);
        Traccia(s);
        const Portata raggiunta = Raggiunge(p, s);
        const std::vector<QStringList> atteso = Atteso(p, s, raggiunta);
        const bool aggiungibile = s.esito != StatoAnno::SenzaGiornale && Intero(m_f.giornale)
                                  && s.nodo == m_f.giornale.righe.back().nodo && !Cieco(p, s);
        const QByteArray annoPrima = ReadBytes(anno()), giornalePrima = ReadBytes(giornale()),
                         bloccoPrima = ReadBytes(blocco());
        SceltePlanning scelte;
        QByteArray avvisato;
        UnionePlanning u;
        bool scritto = false;
        QString errore;
        if (fallisce)
            FailWrites(fallisce->first, fallisce->second, EIO);
        try {
            for (int giro = 0; giro < 10 && !scritto; ++giro) {
                u = UnisciPlanning(anno(), p.r, p.letto, scelte, avvisato);
                scritto = u.esito == EsitoUnione::Scritto;
                if (u.esito == EsitoUnione::Danneggiato) {
                    if (u.danneggiato != annoPrima)
                        Viola(QStringLiteral("the store warned of a year other than the file's"));
                    avvisato = u.danneggiato;
                }
                for (const CampoCambiato &c : u.contese)
                    scelte[c.campo->offset] = {c.archiviato, false};
                for (const auto *gruppo : {&u.persi, &u.incerti})
                    for (const CampoCambiato &c : *gruppo)
                        scelte[c.campo->offset] = {c.archiviato, true};
            }
        } catch (const EInOutError &e) {
            errore = QString::fromStdString(e.what());
        }
        FailWrites(-1, 0);
        // A year cut that nothing gives back is warned of before it is written over.
        const bool danno = s.esito == StatoAnno::SenzaGiornale && !annoPrima.isEmpty() && annoPrima.size() < kRecord
                           && annoPrima != p.letto.record;
        if (danno != !avvisato.isEmpty())
            Viola(Chi(w) + (danno ? QStringLiteral("'s store wrote over a cut year unwarned")
                                  : QStringLiteral("'s store warned of a year it could give")));
        const QByteArray annoDopo = ReadBytes(anno()), giornaleDopo = ReadBytes(giornale()),
                         bloccoDopo = ReadBytes(blocco());
        const QString come = QStringLiteral("%1's store (%2, %3)")
                                 .arg(Chi(w), NomeEsito(s.esito), raggiunta.piena    ? QStringLiteral("reached")
                                      : raggiunta.comune ? QStringLiteral("reached up to %1").arg(Posizione(raggiunta.comune))
                                                         : QStringLiteral("not reached"));
        if (!scritto) {
            if (!fallisce)
                Viola(come + QStringLiteral(" did not end: ") + (errore.isEmpty() ? QStringLiteral("it kept asking") : errore));
            Fermato(s, atteso, annoPrima, annoDopo, giornalePrima, giornaleDopo);
            return;
        }
        if (const QStringList d = Differenze(atteso, annoDopo); !d.isEmpty())
            Viola(come + QStringLiteral(" left ") + d.join(QStringLiteral("; ")));
        // What it says: a year changed outside, or given back whole, its copy kept.
        if (u.annoCambiato != (s.esito == StatoAnno::Esterno)
            || u.riparato != (s.esito == StatoAnno::Riparato && annoDopo != annoPrima))
            Viola(come + QStringLiteral(" said the year %1").arg(u.annoCambiato ? QStringLiteral("changed outside")
                                                                  : u.riparato  ? QStringLiteral("given back")
                                                                                : QStringLiteral("as left")));
        if (u.riparato && !annoPrima.isEmpty()
            && (!u.copia || u.copia->isEmpty() ? !fallisce : ReadBytes(*u.copia) != annoPrima))
            Viola(come + QStringLiteral(" kept no copy of the year it found"));
        if (annoDopo == annoPrima && giornaleDopo == giornalePrima) {
            // Nothing written: the year is as the last store left it.
            if (s.esito != StatoAnno::Fidato)
                Viola(come + QStringLiteral(" wrote nothing"));
            p.nodo = s.nodo;
        } else {
            const Giornale g = LeggiGiornale(giornaleDopo);
            if (annoDopo.size() < kRecord || !g.intero || g.anno != annoDopo.left(kRecord))
                Viola(come + QStringLiteral(" left the year other than its journal's"));
            const int x = NuovoNodo(s, annoDopo, g);
            Registrato(x, s, giornalePrima, giornaleDopo, aggiungibile);
            m_f.anno = annoDopo;
            // The seal names the store; one whose write failed names the one before, or nothing.
            const std::optional<QByteArrayList> sigillo = LeggiSigillo(bloccoDopo);
            const QByteArrayList questo{m_id[m_nodi[std::size_t(x)].stirpe], QByteArray::number(m_nodi[std::size_t(x)].n),
                                        Impronta(m_nodi[std::size_t(x)].anno)};
            if (sigillo == questo)
                m_f.sigillo = x;
            else if (!fallisce)
                Viola(come + QStringLiteral(" left no seal of itself"));
            else if (bloccoDopo != bloccoPrima)
                m_f.sigillo.reset();
            p.nodo = x;
        }
        p.r = u.scritto;
        p.letto = u.letto;
        p.esterno = false;
        p.annoLetto = m_f.anno.left(kRecord);
        if (u.letto.record != annoDopo.left(kRecord) || Posizione(u.letto.pos) != Posizione(p.nodo))
            Viola(come + QStringLiteral(" says it left the year at %1, not %2").arg(Posizione(u.letto.pos), Posizione(p.nodo)));
    }

    // A store that failed: the year as it was; its journal line, where it
    // stayed, gives the next store what it meant to write.
    void Fermato(const Vista &s, const std::vector<QStringList> &atteso, const QByteArray &annoPrima, const QByteArray &annoDopo,
                 const QByteArray &giornalePrima, const QByteArray &giornaleDopo)
    {
        if (annoDopo != annoPrima)
            Viola(QStringLiteral("a store that failed changed the year"));
        if (RigheIntere(giornaleDopo) == RigheIntere(giornalePrima) && QFile::exists(giornale()) == m_f.giornale.esiste)
            return;
        const Giornale g = LeggiGiornale(giornaleDopo);
        if (!g.intero) {
            Viola(QStringLiteral("a store that failed left its journal damaged"));
            return;
        }
        if (const QStringList d = Differenze(atteso, g.anno); !d.isEmpty())
            Viola(QStringLiteral("a store that failed left in its journal ") + d.join(QStringLiteral("; ")));
        const int x = NuovoNodo(s, g.anno, g);
        Registrato(x, s, giornalePrima, giornaleDopo, true);
        m_righe.last() += QStringLiteral(" -- its journal line stays");
    }

    // The next event, chosen at random where it may happen.
    Evento Genera()
    {
        Evento e;
        e.w = Scegli(3);
        const int x = Scegli(100);
        const ModelloGiornale &g = m_f.giornale;
        const QByteArrayList righe = RigheIntere(ReadBytes(giornale()));
        if (!m_p[std::size_t(e.w)].aperta || x < 18) {
            e.tipo = Evento::Legge;
        } else if (x < 62) {
            e.tipo = Evento::Salva;
            const Postazione &p = m_p[std::size_t(e.w)];
            TRecPlanning r = p.r;
            for (int n = Scegli(3); n > 0; --n) {
                const int s = kSlot[std::size_t(Scegli(int(kSlot.size())))];
                const QString t = NuovoTesto(Trim(r.Giorni[s - 1]));
                r.Giorni[s - 1] = t;
                e.giorni.push_back({s, t});
            }
            if (x >= 52)
                e.fallisce = std::pair<int, qint64>{Scegli(5), std::array<qint64, 3>{0, 20, 60}[std::size_t(Scegli(3))]};
        } else if (x < 70) {
            e.tipo = Scegli(8) == 0 ? Evento::CancellaAnno : Evento::TagliaAnno;
            e.n = Scegli(int(m_f.anno.size()) + 1);
        } else if (x < 78 && g.esiste && !righe.isEmpty()) {
            e.tipo = std::array{Evento::ByteGiornale, Evento::RigaVia, Evento::TaglioRiga, Evento::GiornaleVuoto,
                                Evento::GiornaleVia}[std::size_t(Scegli(5))];
            e.riga = 1 + Scegli(int(righe.size()));
            e.n = e.tipo == Evento::TaglioRiga ? 1 + Scegli(int(righe[e.riga - 1].size()))
                                               : Scegli(int(righe[e.riga - 1].size()));
        } else if (x < 78) {
            e.tipo = Evento::GiornaleVia;
        } else if (x < 82) {
            const QByteArrayList b = RigheIntere(ReadBytes(blocco()));
            e.tipo = b.size() >= 2 && Scegli(2) == 0 ? Evento::ByteSigillo : Evento::BloccoVia;
            e.n = b.size() >= 2 ? Scegli(int(b[1].size())) : 0;
        } else if (x < 86 || !m_copia) {
            e.tipo = Evento::Copia;
        } else if (x < 93) {
            e.tipo = std::array{Evento::RimettiAnno, Evento::RimettiTagliato, Evento::RimettiConBlocco,
                                Evento::RimettiTutto}[std::size_t(Scegli(4))];
            e.n = Scegli(int(m_copia->modello.anno.size()) + 1);
        } else {
            e.tipo = Evento::Vecchia;
            e.versione = Versione(Scegli(3));
            const int s = kSlot[std::size_t(Scegli(int(kSlot.size())))];
            const auto c = std::find_if(Campi().begin(), Campi().end(),
                                        [&](const FieldInfo &f) { return f.offset == std::size_t(OffsetSlot(s)); });
            e.giorni.push_back({s, NuovoTesto(Trim(Testo(*c, ReadBytes(anno()))))});
        }
        return e;
    }

    void Esegui(const Evento &e)
    {
        ++m_evento;
        m_righe << e.Parole();
        ModelloGiornale &g = m_f.giornale;
        // The file as a line of the journal changes it; the model's lines are the file's.
        QByteArray b = ReadBytes(giornale());
        const QByteArrayList righe = RigheIntere(b);
        const bool inRiga = e.riga >= 1 && e.riga <= righe.size() && e.riga <= int(g.righe.size());
        if (e.riga && righe.size() != qsizetype(g.righe.size()))
            Viola(QStringLiteral("the journal holds %1 lines, not %2").arg(righe.size()).arg(g.righe.size()));
        const int i = e.riga - 1;
        const qsizetype inizio = [&] {
            qsizetype o = 0;
            for (int k = 0; k < i && k < righe.size(); ++k)
                o += righe[k].size() + 1;
            return o;
        }();
        // A checkpoint damaged costs what it holds.
        const auto perdePunto = [&] {
            if (i == 0) {
                g.noti.clear();
                g.trovato.reset();
            }
        };
        const auto metti = [&](const QString &f, const std::optional<QByteArray> &x) {
            if (!x)
                QFile::remove(f);
            else
                WriteBytes(f, *x);
        };
        switch (e.tipo) {
        case Evento::Legge:
            return Leggi(e.w);
        case Evento::Salva:
            return Salva(e);
        case Evento::TagliaAnno:
            WriteBytes(anno(), ReadBytes(anno()).left(e.n));
            m_f.anno = m_f.anno.left(e.n);
            return;
        case Evento::CancellaAnno:
            QFile::remove(anno());
            m_f.anno.clear();
            return;
        case Evento::ByteGiornale:
            if (!inRiga || e.n >= righe[i].size())
                return Viola(QStringLiteral("no such byte"));
            b[inizio + e.n] = b[inizio + e.n] == 'Z' ? 'Y' : 'Z';
            g.righe[std::size_t(i)].intatta = false;
            perdePunto();
            return WriteBytes(giornale(), b);
        case Evento::RigaVia:
            if (!inRiga)
                return Viola(QStringLiteral("no such line"));
            b.remove(inizio, righe[i].size() + 1);
            g.righe.erase(g.righe.begin() + i);
            g.punto = g.punto && i > 0;
            perdePunto();
            return WriteBytes(giornale(), b);
        case Evento::TaglioRiga:
            if (!inRiga || e.n < 1 || e.n > righe[i].size())
                return Viola(QStringLiteral("no such byte"));
            b.truncate(inizio + e.n);
            g.righe.resize(std::size_t(i));
            g.punto = g.punto && i > 0;
            perdePunto();
            return WriteBytes(giornale(), b);
        case Evento::GiornaleVuoto:
            WriteBytes(giornale(), {});
            g = {};
            g.esiste = true;
            return;
        case Evento::GiornaleVia:
            QFile::remove(giornale());
            g = {};
            return;
        case Evento::ByteSigillo: {
            QByteArray c = ReadBytes(blocco());
            const qsizetype o = c.indexOf('\n') + 1 + e.n;
            if (o <= 0 || o >= c.indexOf('\n', o))
                return Viola(QStringLiteral("no such byte"));
            c[o] = c[o] == 'Z' ? 'Y' : 'Z';
            WriteBytes(blocco(), c);
            m_f.sigillo.reset();
            return;
        }
        case Evento::BloccoVia:
            QFile::remove(blocco());
            m_f.sigillo.reset();
            return;
        case Evento::Copia:
            m_copia = Copia{m_f, {}};
            for (const QString &f : File())
                m_copia->byte[f] = QFile::exists(f) ? std::optional(ReadBytes(f)) : std::nullopt;
            return;
        case Evento::RimettiAnno:
        case Evento::RimettiTagliato:
        case Evento::RimettiConBlocco:
        case Evento::RimettiTutto:
            if (!m_copia)
                return Viola(QStringLiteral("no copy"));
            if (e.tipo == Evento::RimettiTutto) {
                for (const QString &f : File())
                    metti(f, m_copia->byte[f]);
                m_f = m_copia->modello;
                return;
            }
            m_f.anno = m_copia->modello.anno;
            if (e.tipo == Evento::RimettiTagliato) {
                m_f.anno = m_f.anno.left(e.n);
                WriteBytes(anno(), m_f.anno);
            } else
                metti(anno(), m_copia->byte[anno()]);
            if (e.tipo == Evento::RimettiConBlocco) {
                metti(blocco(), m_copia->byte[blocco()]);
                m_f.sigillo = m_copia->modello.sigillo;
            }
            return;
        case Evento::Vecchia: {
            const bool bloccoC = QFile::exists(blocco());
            const StoreVecchio x = SalvaDaVersione(
                e.versione, anno(),
                [&](QByteArray &dopo) {
                    for (const auto &[s, t] : e.giorni)
                        MettiCampo(dopo, OffsetSlot(s), t.toLatin1());
                },
                m_evento);
            m_f.anno = x.dopo;
            // Its own second line of .blocco, but for cb7228e's over one it finds.
            if (e.versione != Versione::cb7228e || !bloccoC)
                m_f.sigillo.reset();
            return;
        }
        }
    }

    // The year as the program stored it first, the journal rewritten past
    // massimo bytes (0: as usual).
    void Inizia(int massimo)
    {
        for (const QString &f : File())
            QFile::remove(f);
        for (const QString &f : QDir(cartella()).entryList({QStringLiteral("*.danneggiato*")}))
            QFile::remove(QDir(cartella()).filePath(f));
        m_p = {};
        m_nodi.clear();
        m_id.clear();
        m_stirpi = 0;
        m_copia.reset();
        m_evento = 0;
        m_righe.clear();
        m_violazioni.clear();
        GiornaleAnno::SetDimensioneMassima(massimo);
        if (massimo)
            m_righe << QStringLiteral("journal rewritten past %1 bytes").arg(massimo);
        ArchiviaAltrove(anno(), [](QByteArray &b) { b = RecordPlanning(kAnno); });
        m_f = {};
        m_f.anno = ReadBytes(anno());
        m_nodi.push_back({m_f.anno.left(kRecord), -1, 0, 1, {}});
        m_id[0] = LeggiGiornale(ReadBytes(giornale())).id;
        m_f.giornale = {true, true, {{0}}, {}, QByteArray()};
        m_f.sigillo = 0;
    }

    // The events of one seed, up to the first that breaks a promise.
    QStringList Sequenza(quint32 seme)
    {
        m_caso.seed(seme);
        Inizia(Scegli(4) == 0 ? 0 : 25000 + Scegli(2000));
        const int lunghezza = 12 + Scegli(5);
        for (int i = 0; i < lunghezza && m_violazioni.isEmpty(); ++i)
            Esegui(Genera());
        return m_violazioni;
    }

    // A row of a table: its events as their words say.
    QStringList Riga(const QStringList &parole)
    {
        static const QRegularExpression massimo(QStringLiteral("^journal rewritten past (\\d+) bytes$"));
        const QRegularExpressionMatch m = massimo.match(parole.value(0));
        Inizia(m.hasMatch() ? m.captured(1).toInt() : 0);
        for (const QString &x : parole.mid(m.hasMatch() ? 1 : 0)) {
            const std::optional<Evento> e = Evento::Da(x);
            if (!e) {
                Viola(QStringLiteral("no event reads \"%1\"").arg(x));
                break;
            }
            Esegui(*e);
        }
        return m_violazioni;
    }

    // The sequence as a row of the table below.
    QString Tabella() const
    {
        QStringList r;
        for (QString x : m_righe)
            r << QLatin1Char('"') + x.replace(QLatin1Char('"'), QStringLiteral("\\\"")) + QLatin1Char('"');
        return QLatin1Char('{') + r.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
};

TEST_F(Sequenze, EveryStoreKeepsWhatTheFilesCanTellAndPutsBackWhatTheyCannot)
{
    SetLockWait(500);
    // Other seeds: SEQUENZE_PLANNER=first,count.
    quint32 primo = 1, quanti = 1500;
    if (const QStringList d = qEnvironmentVariable("SEQUENZE_PLANNER").split(u','); d.size() == 2) {
        primo = d[0].toUInt();
        quanti = d[1].toUInt();
    }
    // Every seed runs; past the first twenty a failing one takes a line.
    int falliti = 0;
    for (quint32 seme = primo; seme < primo + quanti; ++seme)
        if (const QStringList v = Sequenza(seme); !v.isEmpty() && ++falliti <= 20)
            ADD_FAILURE() << "seed " << seme << ": " << Tabella().toStdString() << "\n  "
                          << v.join(QStringLiteral("\n  ")).toStdString();
        else if (!v.isEmpty())
            std::cout << "seed " << seme << ": " << v.first().toStdString() << std::endl;
    EXPECT_EQ(falliti, 0) << "seeds " << primo << " to " << primo + quanti - 1;
}

// Sequences found by the seeds above, at their shortest.
TEST_F(Sequenze, TheRowsFoundKeepTheirPromise)
{
    SetLockWait(500);
    // Another row to try: SEQUENZE_RIGA='{"A reads", "A 63=\"T3\" stores"}'.
    std::vector<QStringList> righe = {
        // A loss by an earlier program, put back: the text a store left since the reading.
        {"A reads", "B reads", "B 200=\"T3\" stores", "04dd146 200=\"\" stores", "A stores"},
        // The journal back before A's store, then another's store of the same
        // number: A's booking, lost, is asked.
        {"copy taken", "A reads", "A 63=\"T3\" stores", "all files put back", "C reads", "C 1=\"T6\" stores", "A stores"},
        {"A reads", "A 63=\"T3\" stores", "journal: line 2 deleted", "year cut at 0", "B reads", "B 1=\"T6\" stores", "A stores"},
        // A store stopped at its year after it wrote its journal anew over a damaged checkpoint.
        {"A reads", "A 63=\"T3\" stores", "journal: byte 0 of line 1 changed", "A 65=\"T4\" stores (writes fail after 1, cut after 0 bytes)", "B reads"},
        // The year and .blocco put back over a journal begun again since.
        {"copy taken", "journal deleted", "A reads", "A 63=\"T3\" stores", "year and .blocco put back", "B reads"},
        {"copy taken", "journal deleted", ".blocco deleted", "A reads", "A 63=\"T3\" stores", "year and .blocco put back", "B reads"},
        // A year put back that only a line after a lost checkpoint names.
        {"A reads", "A 63=\"T3\" stores", "copy taken", "A 65=\"T4\" stores", "journal: line 1 deleted", "A 61=\"\" stores",
         "year put back", "B reads"},
        // A year and seal put back from another line of stores of the same number.
        {"A reads", "A 61=\"T3\" stores", "copy taken", "journal: line 2 deleted", ".blocco deleted", "B reads",
         "B 63=\"T9\" stores", "year and .blocco put back", "C reads", "C 200=\"T11\" stores"},
        // A year cut among the bytes after a day's text.
        {"journal deleted", ".blocco deleted", "A reads", "year cut at 3453", "A stores"},
        // What a reading showed of a year changed outside, gone with no store since: asked.
        {"journal rewritten past 25035 bytes", "B reads", "C reads", "B stores (writes fail after 3, cut after 20 bytes)",
         "A reads", "copy taken", "A reads", "B stores", "year cut at 6258", "C 61=\"Bianch\" 65=\"\" stores",
         "2581799 65=\"T10\" stores", "A reads", "year deleted", "year and .blocco put back",
         "A 200=\"Verdi \" 200=\"\" stores"},
        // A reading of a year deleted read none of its days: its own change goes unasked.
        {"A reads", "B reads", "journal emptied", "C reads", "year deleted", "C reads", "A 61=\"Bianch\" stores",
         "copy taken", "journal: line 1 cut after 2609 bytes", ".blocco deleted", "C 63=\"\" 366=\"T11\" stores"},
        {"journal rewritten past 26340 bytes", "B reads", "A reads", "journal emptied", "C reads", "journal deleted",
         "year deleted", "C 366=\"Fine\" stores (writes fail after 1, cut after 60 bytes)", ".blocco deleted", "A reads",
         "B stores", "A 61=\"T11\" 1=\"\" stores"},
        // A reading of a year deleted is not a new year's, though a new year's journal began from nothing.
        {"journal rewritten past 25664 bytes", "B reads", "A reads", "copy taken", "A reads",
         "journal: line 1 cut after 11493 bytes", "year deleted", "A reads", "C reads", "journal deleted",
         "all files put back", "A 200=\"T11\" 1=\"T11\" stores (writes fail after 1, cut after 0 bytes)"},
        // A number used again after every file was put back, the journal then deleted.
        {"journal rewritten past 26695 bytes", "B reads", "C reads", "A reads", "copy taken", "C 63=\"T5\" stores",
         "B 366=\"T6\" stores", "B 63=\"T\" stores", "all files put back", "A 61=\"\" stores", "journal deleted",
         "C 63=\"T11\" stores"},
    };
    if (qEnvironmentVariableIsSet("SEQUENZE_RIGA")) {
        static const QRegularExpression parola(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
        QStringList r;
        for (auto m = parola.globalMatch(qEnvironmentVariable("SEQUENZE_RIGA")); m.hasNext();)
            r << m.next().captured(1).replace(QStringLiteral("\\\""), QStringLiteral("\""));
        righe = {r};
    }
    for (const QStringList &r : righe)
        if (const QStringList v = Riga(r); !v.isEmpty())
            ADD_FAILURE() << Tabella().toStdString() << "\n  " << v.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace
