#include "planner/GiornaleAnno.h"

#include "common/storage/FileIntero.h"
#include "platform/system/FileIo.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <vector>

EGiornalePlanning::EGiornalePlanning(const QString &file, std::variant<EInOutError, EDiscoPieno> causa)
    : EInOutError("cannot update " + file.toStdString()), file(file), causa(std::move(causa))
{
}

EVersionePlanning::EVersionePlanning(const QString &file)
    : EInOutError("written by a later version: " + file.toStdString()), file(file)
{
}

namespace {

const QString kGiornale = QStringLiteral(".giornale");
// The kinds of line this version writes and reads; a checked line of another
// kind is a later version's.
const QByteArray kPunto = QByteArrayLiteral("K1");
const QByteArray kPasso = QByteArrayLiteral("E1");
const QByteArray kSigillo = QByteArrayLiteral("G1");
const QByteArray kNessuno = QByteArrayLiteral("-");
// A journal past this size is written anew as one checkpoint.
constexpr qsizetype kMassimoUsuale = 64 * 1024;
qsizetype g_massimo = 0;
// The digests of earlier states a checkpoint keeps, so that a year put back
// from an older copy is still known.
constexpr qsizetype kNoti = 512;
// The states before its own the seal names.
constexpr qint64 kRecenti = 32;
// Two changes closer than this are written as one.
constexpr qsizetype kUnione = 8;

QByteArray Sha1(QByteArrayView b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex(); }
// The check that ends a line: one cut, torn or changed does not pass it.
QByteArray Controllo(QByteArrayView riga) { return Sha1(riga).left(8); }
QByteArray ConControllo(const QByteArray &riga) { return riga + ' ' + Controllo(riga) + '\n'; }
// A line's content without its check, when it passes it.
std::optional<QByteArray> Controllata(QByteArrayView riga)
{
    if (riga.size() < 10 || riga[riga.size() - 9] != ' ' || Controllo(riga.first(riga.size() - 9)) != riga.last(8))
        return std::nullopt;
    return riga.first(riga.size() - 9).toByteArray();
}
// The bytes up to the last newline: a line a stopped write left without its
// newline is not one yet, and the next write goes over it.
QByteArray RigheIntere(const QByteArray &b) { return b.first(b.lastIndexOf('\n') + 1); }

QByteArray NuovaIdentita(int byte)
{
    QByteArray b(byte, Qt::Uninitialized);
    for (char &c : b)
        c = char(QRandomGenerator::system()->bounded(256));
    return b.toHex();
}

qsizetype Massimo() { return g_massimo > 0 ? g_massimo : kMassimoUsuale; }

// The changes that make prima into dopo (two records of one size): each run
// of bytes that differs, as "<offset>:<its bytes in base 64>".
QByteArray Differenze(const QByteArray &prima, const QByteArray &dopo)
{
    QByteArrayList d;
    for (qsizetype i = 0; i < dopo.size();) {
        if (prima[i] == dopo[i]) {
            ++i;
            continue;
        }
        qsizetype fine = i + 1, ultimo = i;
        for (; fine < dopo.size() && fine - ultimo <= kUnione; ++fine)
            if (prima[fine] != dopo[fine])
                ultimo = fine;
        d << QByteArray::number(i) + ':' + dopo.sliced(i, ultimo + 1 - i).toBase64();
        i = ultimo + 1;
    }
    return d.isEmpty() ? kNessuno : d.join(',');
}

// Applies changes written by Differenze; false when they do not fit the record.
bool Applica(QByteArray &record, const QByteArray &cambi)
{
    if (cambi == kNessuno)
        return true;
    for (const QByteArray &c : cambi.split(',')) {
        const qsizetype due = c.indexOf(':');
        bool ok = false;
        const qsizetype da = c.first(std::max<qsizetype>(due, 0)).toLongLong(&ok);
        const auto byte = QByteArray::fromBase64Encoding(c.mid(due + 1), QByteArray::AbortOnBase64DecodingErrors);
        if (due < 0 || !ok || !byte || da < 0 || da + byte.decoded.size() > record.size())
            return false;
        record.replace(da, byte.decoded.size(), byte.decoded);
    }
    return true;
}

[[noreturn]] void Fallito(const QString &file, int errore)
{
    try {
        ScritturaFallita("cannot write " + file.toStdString(), errore ? errore : EIO);
    } catch (const EDiscoPieno &e) {
        throw EGiornalePlanning(file, e);
    } catch (const EInOutError &e) {
        throw EGiornalePlanning(file, e);
    }
}

} // namespace

// The journal read: its checkpoint and the stores after it, as far as they
// follow one another whole.
struct GiornaleAnno::Catena {
    bool successivo = false;
    bool iniziata = false;             // a checkpoint was read
    bool esatta = false;               // every whole line checked, and each store follows the one before
    std::optional<Posizione> ultima;   // the last line that passes its check
    QByteArray impUltima;              // and the digest of the year it names
    Posizione pos;                     // the last store of the chain
    QByteArray record;                 // the year it left
    QByteArray base;                   // the checkpoint's year
    std::vector<QByteArray> cambi;     // each store's changes after it
    QByteArray trovato;
    qsizetype ciecoDa = -1;
    QByteArrayList noti;               // the digests of every state it knows, the latest last
    std::vector<Posizione> lette;      // every line that passes its check, in order
    QByteArrayList impLette;           // and the digest of the year each names

    static Catena Di(const QByteArray &righe, qsizetype dimensione)
    {
        Catena c;
        bool rotta = false;
        for (qsizetype i = 0; i < righe.size();) {
            const qsizetype fine = righe.indexOf('\n', i);
            const std::optional<QByteArray> riga = Controllata(QByteArrayView(righe).sliced(i, fine - i));
            i = fine + 1;
            if (!riga) {
                rotta = true;
                continue;
            }
            const QByteArrayList p = riga->split(' ');
            if (p[0] != kPunto && p[0] != kPasso) {
                c.successivo = true;
                return c;
            }
            bool ok = false;
            const Posizione pos{p.value(1), p.value(2).toLongLong(&ok), p.value(3)};
            if (!ok || p.size() != (p[0] == kPunto ? 8 : 5)) {
                rotta = true;
                continue;
            }
            c.ultima = pos;
            c.impUltima = p[3];
            c.lette.push_back(pos);
            c.impLette << p[3];
            if (rotta)
                continue;
            if (p[0] == kPunto) {
                // Only the first line is a checkpoint.
                const auto anno = QByteArray::fromBase64Encoding(p[6], QByteArray::AbortOnBase64DecodingErrors);
                if (c.iniziata || !anno || anno.decoded.size() != dimensione || Impronta(anno.decoded) != p[3]) {
                    rotta = true;
                    continue;
                }
                c.iniziata = true;
                c.pos = pos;
                c.base = c.record = anno.decoded;
                c.trovato = p[4] == kNessuno ? QByteArray() : p[4];
                c.ciecoDa = p[5] == kNessuno ? dimensione : p[5].toLongLong();
                if (p[7] != kNessuno)
                    c.noti = p[7].split(',');
                c.noti << p[3];
                continue;
            }
            // Each store's digest is checked once, on the last: a save reads the
            // journal in a time that does not grow with its stores.
            if (!c.iniziata || pos.id != c.pos.id || pos.n != c.pos.n + 1 || !Applica(c.record, p[4])) {
                rotta = true;
                continue;
            }
            c.pos = pos;
            c.cambi.push_back(p[4]);
            c.noti << p[3];
        }
        c.esatta = c.iniziata && !rotta && Impronta(c.record) == c.impUltima;
        return c;
    }

    // Whether the year file's bytes are a state the chain knows: one of its
    // digests, or the beginning of one of its states for a year cut short.
    bool Noto(const QByteArray &anno, qsizetype dimensione) const
    {
        // The year the journal was begun from is one it knows.
        if (!trovato.isEmpty() && Impronta(QByteArrayView(anno).first(std::min(anno.size(), dimensione))) == trovato)
            return true;
        if (anno.size() >= dimensione)
            return noti.contains(Impronta(QByteArrayView(anno).first(dimensione)));
        QByteArray stato = base;
        if (stato.startsWith(anno))
            return true;
        for (const QByteArray &c : cambi) {
            Applica(stato, c);
            if (stato.startsWith(anno))
                return true;
        }
        return false;
    }
};

QString GiornaleAnno::File(const QString &path) { return path + kGiornale; }

QByteArray GiornaleAnno::Impronta(QByteArrayView record) { return Sha1(record).left(16); }

void GiornaleAnno::SetDimensioneMassima(qsizetype byte) { g_massimo = byte; }

GiornaleAnno GiornaleAnno::Leggi(const QString &path, qsizetype dimensione, bool tollerante)
{
    GiornaleAnno g;
    g.m_dimensione = dimensione;
    g.m_file = File(path);
    g.m_blocco = BloccoAccanto::File(path);
    // Opened straight away: a journal that is not there costs no other call.
    const std::optional<QByteArray> b = ContenutoFile(g.m_file);
    if (b) {
        g.m_letto = RigheIntere(*b);
        g.m_leggibile = true;
    } else if (!tollerante && (QFile::exists(g.m_file) || QFileInfo(g.m_file).isSymLink())) {
        throw EGiornalePlanning(g.m_file, EInOutError("cannot read " + g.m_file.toStdString()));
    }
    // A store reads the whole journal and the seal; a reading only the
    // journal's last line, where that vouches for the year.
    if (!tollerante) {
        g.catena();
        g.sigillo();
    }
    return g;
}

void GiornaleAnno::sigillo() const
{
    if (m_bloccoLetto)
        return;
    m_bloccoLetto = true;
    const QByteArray blocco = ContenutoFile(m_blocco).value_or(QByteArray());
    const qsizetype fine = blocco.indexOf('\n');
    m_riga1 = blocco.first(fine + 1);
    const qsizetype fine2 = fine < 0 ? -1 : blocco.indexOf('\n', fine + 1);
    if (fine2 < 0)
        return;
    const auto s = Controllata(QByteArrayView(blocco).sliced(fine + 1, fine2 - fine - 1));
    const QByteArrayList p = s ? s->split(' ') : QByteArrayList();
    bool ok = false;
    const qint64 n = p.value(2).toLongLong(&ok);
    if (p.size() == 5 && p[0] == kSigillo && ok) {
        m_sigillo = Posizione{p[1], n, p[3]};
        m_impSigillo = p[3];
        for (const QByteArray &x : p[4] == kNessuno ? QByteArrayList() : p[4].split(',')) {
            const qsizetype due = x.indexOf(':');
            m_recenti[x.first(std::max<qsizetype>(due, 0)).toLongLong()] = x.mid(due + 1);
        }
    }
}

const GiornaleAnno::Catena &GiornaleAnno::catena() const
{
    if (!m_catena)
        m_catena = std::make_shared<const Catena>(Catena::Di(m_letto, m_dimensione));
    return *m_catena;
}

StatoAnno GiornaleAnno::Valuta(const QByteArray &anno) const
{
    const qsizetype dimensione = m_dimensione;
    StatoAnno s;
    s.anno = anno;
    s.record = anno.first(std::min(anno.size(), dimensione));
    s.ciecoDa = dimensione;
    const bool intero = anno.size() >= dimensione;
    const QByteArray imp = intero ? Impronta(s.record) : QByteArray();
    if (!m_catena && intero) {
        // The last line alone, where it is whole and names this year: the
        // cost of a reading does not grow with the journal.
        const qsizetype inizio = m_letto.lastIndexOf('\n', m_letto.size() - 2) + 1;
        const std::optional<QByteArray> riga = Controllata(QByteArrayView(m_letto).sliced(inizio).chopped(std::min<qsizetype>(1, m_letto.size() - inizio)));
        const QByteArrayList p = riga ? riga->split(' ') : QByteArrayList();
        bool ok = false;
        const qint64 n = p.value(2).toLongLong(&ok);
        if (ok && (p[0] == kPunto || p[0] == kPasso) && p.value(3) == imp) {
            s.esito = StatoAnno::Fidato;
            s.pos = Posizione{p[1], n, p[3]};
            return s;
        }
    }
    const Catena &c = catena();
    const auto della = [&](const Posizione &p) {
        // What the journal says of its beginning, where the state is of its line.
        if (c.iniziata && c.pos.id == p.id) {
            s.trovato = c.trovato;
            s.ciecoDa = c.ciecoDa;
        }
        s.pos = p;
    };
    if (!c.successivo && intero && c.ultima && imp == c.impUltima) {
        s.esito = StatoAnno::Fidato;
        della(*c.ultima);
    } else if (c.esatta && c.Noto(anno, dimensione)) {
        s.esito = StatoAnno::Riparato;
        s.record = c.record;
        della(c.pos);
    } else if (!c.successivo && intero && (sigillo(), m_sigillo) && imp == m_impSigillo) {
        s.esito = StatoAnno::Fidato;
        della(*m_sigillo);
    } else if (c.esatta) {
        s.esito = StatoAnno::Esterno;
        s.giornale = c.record;
        della(c.pos);
    }
    return s;
}

bool GiornaleAnno::Successivo() const { return catena().successivo; }

bool GiornaleAnno::Conosce(const Posizione &p) const
{
    const Catena &c = catena();
    for (std::size_t i = 0; i < c.lette.size(); ++i)
        if (c.lette[i].id == p.id && c.lette[i].n == p.n)
            return c.impLette[qsizetype(i)] == p.impronta;
    // The journal gone, the seal names the states just before its own.
    sigillo();
    if (m_sigillo && m_sigillo->id == p.id)
        if (const auto r = m_recenti.find(p.n); r != m_recenti.end())
            return r->second == p.impronta;
    return true;
}

bool GiornaleAnno::Integro(const Posizione &p) const { return catena().esatta && catena().pos == p; }

bool GiornaleAnno::SenzaTracce() const
{
    sigillo();
    return !m_leggibile && !m_sigillo && m_riga1.isEmpty();
}

void GiornaleAnno::Registra(const StatoAnno &stato, const QByteArray &nuovo, std::optional<qsizetype> cieco,
                            bool annoNuovo)
{
    const Catena &c = catena();
    if (c.successivo)
        throw EVersionePlanning(m_file);
    const bool stessa = stato.pos && c.iniziata && c.pos.id == stato.pos->id;
    m_impScritta = Impronta(nuovo);
    m_scritta = stato.pos ? Posizione{stato.pos->id, stato.pos->n + 1, m_impScritta}
                          : Posizione{NuovaIdentita(8), 1, m_impScritta};
    m_prima.reset();
    m_aggiunto = false;
    const QByteArray passo = QByteArray::number(m_scritta.n) + ' ' + m_impScritta + ' ';
    // Appended where the journal holds, whole, the state the store started
    // from: its place, and its year, which a year and seal put back from
    // another line of stores from one state do not share.
    const QByteArray &da = stato.esito == StatoAnno::Esterno ? stato.giornale : stato.record;
    if (stato.esito != StatoAnno::SenzaGiornale && c.esatta && stessa && c.pos == *stato.pos && da == c.record
        && !cieco && m_letto.size() < Massimo()) {
        const QByteArray riga = ConControllo(kPasso + ' ' + m_scritta.id + ' ' + passo + Differenze(da, nuovo));
        RandomAccessFile f(m_file);
        if (!(f.Open() && f.WriteAt(m_letto.size(), riga.constData(), riga.size()) == riga.size()
              && f.Resize(m_letto.size() + riga.size()) && f.Sync())) {
            const int errore = f.Errore();
            f.Resize(m_letto.size());
            Fallito(m_file, errore);
        }
        m_aggiunto = true;
        return;
    }
    // Otherwise written anew, by a rename, as a checkpoint of the year left.
    QByteArrayList noti = stessa ? c.noti : QByteArrayList();
    // A line damaged costs only what it holds: the others of this journal
    // still name their years.
    for (std::size_t i = 0; i < c.lette.size(); ++i)
        if (c.lette[i].id == m_scritta.id && !noti.contains(c.impLette[qsizetype(i)]))
            noti << c.impLette[qsizetype(i)];
    // The state the store started from, where only the year file and the seal
    // or a line give it: a year put back to it, or left so by a store stopped
    // after this journal, is one the journal knows.
    if (stato.esito == StatoAnno::Fidato && (noti.isEmpty() || noti.last() != Impronta(stato.record)))
        noti << Impronta(stato.record);
    if (noti.size() > kNoti)
        noti = noti.mid(noti.size() - kNoti);
    const qsizetype ciecoDa = cieco ? *cieco : stessa ? c.ciecoDa : nuovo.size();
    // A year found empty begins a journal that readings of it reach only where
    // it is new: emptied or deleted, nothing of it was read.
    const QByteArray trovato = stessa                                 ? c.trovato
                               : stato.pos                            ? QByteArray()
                               : stato.record.isEmpty() && !annoNuovo ? QByteArray()
                                                                      : Impronta(stato.record);
    const QByteArray riga = ConControllo(
        kPunto + ' ' + m_scritta.id + ' ' + passo + (trovato.isEmpty() ? kNessuno : trovato) + ' '
        + (ciecoDa < nuovo.size() ? QByteArray::number(ciecoDa) : kNessuno) + ' ' + nuovo.toBase64() + ' '
        + (noti.isEmpty() ? kNessuno : noti.join(',')));
    if (m_leggibile)
        m_prima = m_letto;
    int errore = 0;
    if (!WriteFileAtomic(m_file, riga, &errore))
        Fallito(m_file, errore);
}

void GiornaleAnno::Annulla()
{
    // Best effort: a line left says a store the year file does not hold yet,
    // and the next store gives it.
    if (m_aggiunto) {
        RandomAccessFile f(m_file);
        if (f.Open())
            f.Resize(m_letto.size());
    } else if (m_prima) {
        WriteFileAtomic(m_file, *m_prima);
    } else {
        RemoveFile(m_file);
    }
}

void GiornaleAnno::Sigilla()
{
    // Not on disk at once: a seal lost says nothing, and the journal still does.
    const QByteArray riga1 = m_riga1.isEmpty() ? NuovaIdentita(16) + '\n' : m_riga1;
    // The states of its line just before it, as the journal's lines, or the
    // seal found where the journal holds none, name them: a reading of a
    // state since lost is told from one of these, the journal gone.
    std::map<qint64, QByteArray> recenti;
    if (m_sigillo && m_sigillo->id == m_scritta.id) {
        recenti = m_recenti;
        recenti[m_sigillo->n] = m_impSigillo;
    }
    const Catena &c = catena();
    for (std::size_t i = 0; i < c.lette.size(); ++i)
        if (c.lette[i].id == m_scritta.id)
            recenti[c.lette[i].n] = c.impLette[qsizetype(i)];
    QByteArrayList elenco;
    for (auto r = recenti.lower_bound(m_scritta.n - kRecenti); r != recenti.end() && r->first < m_scritta.n; ++r)
        elenco << QByteArray::number(r->first) + ':' + r->second;
    const QByteArray b = riga1 + ConControllo(kSigillo + ' ' + m_scritta.id + ' ' + QByteArray::number(m_scritta.n)
                                              + ' ' + m_impScritta + ' '
                                              + (elenco.isEmpty() ? kNessuno : elenco.join(',')));
    RandomAccessFile f(m_blocco);
    if (f.Open() && f.WriteAt(0, b.constData(), b.size()) == b.size())
        f.Resize(b.size());
}
