#include "planner/StoriaAnno.h"

#include "common/storage/FileIntero.h"
#include "platform/system/FileIo.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>

ENotaPlanning::ENotaPlanning(const QString &file, std::variant<EInOutError, EDiscoPieno> causa)
    : EInOutError("cannot update " + file.toStdString()), nota(file), causa(std::move(causa))
{
}

namespace {

const QString kNota = QStringLiteral(".parziali");
const QString kStoria = QStringLiteral(".storia");
const QString kBlocco = QStringLiteral(".blocco");

// How the identity of a line of stores ends: begun by a new year's first
// store, or where there was none. " rotta": begun by an earlier program on
// files it found disagreeing; read, never written.
const QByteArray kDaAnnoNuovo = QByteArrayLiteral(" nuovo\n");
const QByteArray kDaRottura = QByteArrayLiteral(" rotta\n");
const QByteArray kDaNessuna = QByteArrayLiteral("\n");
// Nothing, in a field of a line: no note, no blind store, nothing found.
const QByteArray kNessuno = QByteArrayLiteral("-");
// The kind of a statement line; lines of other kinds are a later program's, skipped.
const QByteArray kDichiarazione = QByteArrayLiteral("S1");
// The kind of the line that follows a statement once its year is in place.
const QByteArray kFatto = QByteArrayLiteral("F1");
// The bytes of the year a statement's digests of its parts take each.
constexpr qsizetype kPezzo = 1024;

// The bytes up to the last newline: a line a failed or unfinished write left
// without its newline is not one yet.
QByteArray RigheIntere(const QByteArray &b) { return b.first(b.lastIndexOf('\n') + 1); }
qsizetype Lunghezza(const std::optional<QByteArray> &nota) { return nota ? RigheIntere(*nota).size() : 0; }

QByteArray Sha1(QByteArrayView b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex(); }
QByteArray Impronta(QByteArrayView b, int cifre) { return Sha1(b).left(cifre); }
// The check that ends a line: one cut, torn or mixed with another does not pass it.
QByteArray Controllo(QByteArrayView riga) { return Impronta(riga, 8); }
// A line with its check after a blank, and whether one (no newline) ends so.
QByteArray ConControllo(const QByteArray &riga) { return riga + ' ' + Controllo(riga); }
bool Controllata(const QByteArray &riga)
{
    return riga.size() >= 10 && riga[riga.size() - 9] == ' ' && Controllo(riga.first(riga.size() - 9)) == riga.last(8);
}

// A random identity, in hexadecimal, of n bytes.
QByteArray Identita(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (char &c : b)
        c = char(QRandomGenerator::system()->bounded(256));
    return b.toHex();
}

// A note as the hold file's second line names it: its first whole line, in
// hexadecimal after an "x" (a note of an earlier program may have no identity line).
QByteArray PrimaRiga(const std::optional<QByteArray> &nota)
{
    if (!nota)
        return kNessuno;
    const qsizetype fine = nota->indexOf('\n');
    return 'x' + (fine < 0 ? QByteArray() : nota->first(fine)).toHex();
}
// The same, as a statement names it.
QByteArray NotaId(const std::optional<QByteArray> &nota) { return nota ? Impronta(PrimaRiga(nota), 8) : kNessuno; }

// The hold file's second line a store leaves once the year is in place,
// without its newline: in the form of the one it found where that is
// 2581799's, its line of stores carried on, so that program reads it as its
// own; otherwise in 04dd146's.
QByteArray SecondaRiga(const QByteArray &trovata, const std::optional<QByteArray> &nota, const QByteArray &anno)
{
    const QList<QByteArray> p = trovata.split(' ');
    const QByteArray lunghezza = QByteArray::number(Lunghezza(nota));
    if (p.size() == 7 && Controllata(trovata))
        return ConControllo(p[0] + ' ' + QByteArray::number(p[1].toLongLong() + 1) + ' ' + PrimaRiga(nota) + ' '
                            + lunghezza + " = " + Sha1(anno));
    return PrimaRiga(nota) + ' ' + lunghezza + ' ' + Sha1(anno);
}

// The digests of each kPezzo bytes of a year, concatenated.
QByteArray Pezzi(const QByteArray &anno)
{
    QByteArray p;
    for (qsizetype i = 0; i < anno.size(); i += kPezzo)
        p += Impronta(QByteArrayView(anno).sliced(i, std::min(kPezzo, anno.size() - i)), 8);
    return p;
}
// Whether a year cut short holds, in each part it holds whole, what pezzi says.
bool PezziUguali(const QByteArray &anno, const QByteArray &pezzi)
{
    for (qsizetype i = 0; i + kPezzo <= anno.size(); i += kPezzo)
        if (Impronta(QByteArrayView(anno).sliced(i, kPezzo), 8) != pezzi.mid(i / kPezzo * 8, 8))
            return false;
    return true;
}

// A note line of a blind store from offset da, as added to the note.
QByteArray RigaCieco(const std::optional<QByteArray> &nota, qsizetype da)
{
    QByteArray riga = QByteArray::number(da) + '\n';
    if (!nota || nota->isEmpty())
        riga.prepend('#' + Identita(16) + '\n');
    else if (!nota->endsWith('\n'))
        riga.prepend('\n');
    return riga;
}

// What the second line of the hold file says, as the earlier program that
// wrote it reads it against the files.
enum class Seconda { Estranea, Coerente, NotaDiversa, AnnoDiverso };
Seconda Coerenza(const QByteArray &riga, const std::optional<QByteArray> &nota, const QByteArray &anno,
                 qsizetype dimensione)
{
    const QList<QByteArray> p = riga.split(' ');
    bool ok = false, ok2 = false;
    QByteArray notaDetta, dopo, prima;
    qsizetype lunghezza = 0;
    if (p.size() == 3) {
        // A store that writes it after its year: the note's first line, its length, the year's digest.
        lunghezza = p[1].toLongLong(&ok);
        if (!ok)
            return Seconda::Estranea;
        notaDetta = p[0];
        dopo = p[2];
    } else if (p.size() == 7) {
        // One that writes it before: its epoch and count, the note's, the
        // year's before ("=" once its own is in place) and after, a check.
        lunghezza = p[3].toLongLong(&ok);
        p[1].toLongLong(&ok2);
        if (!ok || !ok2 || !Controllata(riga))
            return Seconda::Estranea;
        notaDetta = p[2];
        prima = p[4] == "=" ? QByteArray() : p[4];
        dopo = p[5];
    } else {
        return Seconda::Estranea;
    }
    if (notaDetta != kNessuno && (PrimaRiga(nota) != notaDetta || Lunghezza(nota) < lunghezza))
        return Seconda::NotaDiversa;
    // A year cut short is the note's business.
    if (anno.size() >= dimensione && Sha1(anno) != dopo && Sha1(anno) != prima)
        return Seconda::AnnoDiverso;
    return Seconda::Coerente;
}

Incertezza Accanto(const QString &path, const QString &suffisso) { return {Incertezza::Accanto, path + suffisso}; }

// Why the files cannot tell, from an earlier program's second line that does
// not agree with them; none where it does. A line no program wrote so names
// the hold file.
std::optional<Incertezza> Disaccordo(Seconda s, const QString &path)
{
    switch (s) {
    case Seconda::Coerente:
        return std::nullopt;
    case Seconda::NotaDiversa:
        return Accanto(path, kNota);
    case Seconda::AnnoDiverso:
        return Incertezza{Incertezza::Anno, path};
    case Seconda::Estranea:
        break;
    }
    return Accanto(path, kBlocco);
}

// A statement's cause, as written, and back.
QByteArray Nome(const Incertezza &i)
{
    switch (i.causa) {
    case Incertezza::Anno:
        return "anno";
    case Incertezza::Versione:
        return "versione";
    case Incertezza::Accanto:
        break;
    }
    return "accanto" + i.file.mid(i.file.lastIndexOf(u'.')).toLatin1();
}
// None for a statement that found the files as the last one left them.
std::optional<Incertezza> Causa(const QString &path, const QByteArray &nome)
{
    if (nome == "anno")
        return Incertezza{Incertezza::Anno, path};
    if (nome == "versione")
        return Incertezza{Incertezza::Versione, {}};
    if (nome.startsWith("accanto."))
        return Incertezza{Incertezza::Accanto, path + QString::fromLatin1(nome.mid(7))};
    return std::nullopt;
}
} // namespace

struct StoriaAnno::Dichiarazione {
    QByteArray riga; // the whole line, its newline included
    QByteArray epoca;
    qint64 n = 0;
    QByteArray causa;
    std::optional<qsizetype> cieco;
    QByteArray stirpe, nota;
    qsizetype lunghezza = 0;
    QByteArray seconda, secondaTrovata; // the hold file's second line it writes, and the one it found
    QByteArray trovato, prima, dopo, pezzi;

    static std::optional<Dichiarazione> Da(const QByteArray &riga)
    {
        const QList<QByteArray> p = riga.chopped(1).split(' ');
        if (p.size() != 14 || p[0] != kDichiarazione)
            return std::nullopt;
        Dichiarazione d;
        bool ok = false, ok2 = false, ok3 = true;
        d.riga = riga;
        d.epoca = p[1];
        d.n = p[2].toLongLong(&ok);
        d.causa = p[3];
        if (p[4] != kNessuno)
            d.cieco = p[4].toLongLong(&ok3);
        d.stirpe = p[5];
        d.nota = p[6];
        d.lunghezza = p[7].toLongLong(&ok2);
        d.seconda = p[8].left(8);
        d.secondaTrovata = p[8].mid(8);
        d.trovato = p[9];
        d.prima = p[10];
        d.dopo = p[11];
        d.pezzi = p[12];
        if (!ok || !ok2 || !ok3)
            return std::nullopt;
        return d;
    }
    QByteArray Riga() const
    {
        const QByteArray r = kDichiarazione + ' ' + epoca + ' ' + QByteArray::number(n) + ' ' + causa + ' '
                             + (cieco ? QByteArray::number(*cieco) : kNessuno) + ' ' + stirpe + ' ' + nota + ' '
                             + QByteArray::number(lunghezza) + ' ' + seconda + secondaTrovata + ' ' + trovato + ' ' + prima + ' '
                             + dopo + ' ' + pezzi;
        return ConControllo(r) + '\n';
    }
    // The line that says its year is in place.
    QByteArray Fatto() const { return ConControllo(kFatto + ' ' + epoca + ' ' + QByteArray::number(n)) + '\n'; }
    bool fatto = false; // its year was put in place
};

// The statements of the history, in order; guasta: a whole line in it that
// no program wrote as it is (cut, torn or changed in place).
struct StoriaAnno::Storia {
    QList<Dichiarazione> d;
    bool guasta = false;
    qsizetype Indice(const Dichiarazione &x) const
    {
        for (qsizetype i = d.size() - 1; i >= 0; --i)
            if (d[i].riga == x.riga)
                return i;
        return -1;
    }
};

StoriaAnno::Storia StoriaAnno::storia() const
{
    Storia s;
    if (!m_storia)
        return s;
    for (const QByteArray &r : m_storia->split('\n')) {
        if (r.isEmpty())
            continue;
        const QByteArray riga = r + '\n';
        // Every line ends with its check; one of a kind not known here is skipped.
        if (!Controllata(r)) {
            s.guasta = true;
            continue;
        }
        if (r.startsWith(kFatto + ' ')) {
            if (!s.d.isEmpty() && s.d.last().Fatto() == riga)
                s.d.last().fatto = true;
            continue;
        }
        if (!r.startsWith(kDichiarazione + ' '))
            continue;
        if (const std::optional<Dichiarazione> d = Dichiarazione::Da(riga))
            s.d.push_back(*d);
        else
            s.guasta = true;
    }
    return s;
}

StoriaAnno StoriaAnno::Leggi(const QString &path, bool tollerante)
{
    StoriaAnno s;
    // The history, the hold file, then the note: a store made between them
    // and the year is then one a reading may have missed, asked about, never
    // one it missed unnoticed. A store writes them in the same order.
    const auto leggi = [&](const QString &file) -> std::optional<QByteArray> {
        if (!QFile::exists(file))
            return std::nullopt;
        std::optional<QByteArray> b = ContenutoFile(file);
        if (!b && !tollerante)
            throw ENotaPlanning(file, EInOutError("cannot read " + file.toStdString()));
        return b;
    };
    if (const std::optional<QByteArray> storia = leggi(path + kStoria))
        s.m_storia = RigheIntere(*storia);
    s.m_blocco = ContenutoFile(BloccoAccanto::File(path)).value_or(QByteArray());
    if (const qsizetype fine = s.m_blocco.indexOf('\n'); fine >= 0) {
        s.m_stirpe = s.m_blocco.first(fine + 1);
        if (const qsizetype fine2 = s.m_blocco.indexOf('\n', fine + 1); fine2 >= 0)
            s.m_seconda = s.m_blocco.sliced(fine + 1, fine2 - fine - 1);
    }
    s.m_nota = leggi(path + kNota);
    return s;
}

void StoriaAnno::Letto(const QByteArray &anno) { m_anno = Impronta(anno, 16); }

QByteArray StoriaAnno::stato() const
{
    return Impronta(m_anno + '\0' + m_blocco + '\0' + (m_nota ? RigheIntere(*m_nota) : kNessuno) + '\0'
                        + m_storia.value_or(kNessuno),
                    16);
}

bool StoriaAnno::Nuovo(const QByteArray &anno) const
{
    return anno.isEmpty() && m_stirpe.isEmpty() && (!m_storia || m_storia->isEmpty());
}

std::optional<Incertezza> StoriaAnno::primaDellaStoria(const QString &path, const QByteArray &anno,
                                                       qsizetype dimensione) const
{
    // Only an earlier program's lines: read as it reads them.
    if (m_seconda.isEmpty())
        return std::nullopt;
    return Disaccordo(Coerenza(m_seconda, m_nota, anno, dimensione), path);
}

std::optional<Incertezza> StoriaAnno::coda(const QString &path, const Storia &s, const QByteArray &anno,
                                           qsizetype dimensione) const
{
    const Dichiarazione &l = s.d.last();
    // A line of stores begun since by an earlier program that found the
    // files disagreeing; any other was begun where there was none, and the
    // history says what the hold file said.
    const bool altraStirpe = Impronta(m_stirpe, 8) != l.stirpe;
    if (altraStirpe && m_stirpe.endsWith(kDaRottura))
        return Incertezza{Incertezza::Versione, {}};
    // The note is only added to: one other than the last statement left, or
    // shorter, lost the lines of the blind stores it held.
    if (l.nota != kNessuno && (NotaId(m_nota) != l.nota || Lunghezza(m_nota) < l.lunghezza))
        return Accanto(path, kNota);
    const QByteArray impronta = Impronta(anno, 16);
    // A second line written since by an earlier program's store: the year as
    // it says, read as that program reads it; one the history names is this
    // program's, or one it found, put back or left by a write that failed.
    const QByteArray seconda = Impronta(m_seconda, 8);
    const bool nota = std::any_of(s.d.begin(), s.d.end(), [&](const Dichiarazione &d) {
        return d.seconda == seconda || d.secondaTrovata == seconda;
    });
    if (!nota && !m_seconda.isEmpty()) {
        // Kept on the line of stores, the store checked the year against the
        // line this program left; on one it began, it could not. A line cut
        // or torn says nothing: the history alone says what was left.
        const Seconda coerenza = Coerenza(m_seconda, m_nota, anno, dimensione);
        if (coerenza == Seconda::Coerente)
            return altraStirpe ? std::optional(Accanto(path, kBlocco)) : std::nullopt;
        if (coerenza != Seconda::Estranea)
            return Disaccordo(coerenza, path);
    }
    if (impronta == l.dopo)
        return std::nullopt;
    // The last store stopped before its year was in place.
    if (impronta == l.prima && !l.fatto)
        return std::nullopt;
    // Cut since, and otherwise as left: the note's business.
    if (anno.size() < dimensione && PezziUguali(anno, l.pezzi))
        return std::nullopt;
    return Incertezza{Incertezza::Anno, path};
}

StoriaAnno::Confronto StoriaAnno::Confronta(const QString &path, const StoriaAnno &letta, const QByteArray &anno,
                                            qsizetype dimensione) const
{
    Confronto c;
    const Storia ora = storia(), allora = letta.storia();
    const QByteArray statoLetto = letta.stato();
    // The reading's place in the history: after its last statement, or, in
    // a history begun anew since, at the store that found the files as it did.
    qsizetype letto = allora.d.isEmpty() ? -1 : ora.Indice(allora.d.last());
    bool trovata = allora.d.isEmpty() || letto >= 0;
    for (qsizetype i = ora.d.size() - 1; i >= 0 && !trovata; --i)
        if (ora.d[i].trovato == statoLetto) {
            letto = i - 1;
            trovata = true;
        }
    // What the files say against the last statement, whatever the reading.
    if (ora.guasta || (!allora.d.isEmpty() && ora.d.isEmpty()))
        c.trovato = Accanto(path, kStoria);
    else if (!ora.d.isEmpty())
        c.trovato = coda(path, ora, anno, dimensione);
    else
        c.trovato = primaDellaStoria(path, anno, dimensione);
    c.annoCambiato = c.trovato && c.trovato->causa == Incertezza::Anno;
    std::optional<Incertezza> incerto = c.trovato;
    // A history gone or damaged matters to a reading that remembered it
    // whole. To one that read it damaged it says nothing: the year must be
    // as read.
    if (incerto && incerto->file == path + kStoria && allora.guasta && m_storia
        && m_storia->startsWith(letta.m_storia.value_or(""))) {
        incerto.reset();
        if (m_anno != letta.m_anno) {
            incerto = Incertezza{Incertezza::Anno, path};
            c.annoCambiato = true;
        }
    }
    if (!trovata)
        incerto = incerto.value_or(Accanto(path, kStoria));
    const QList<Dichiarazione> dopo = allora.d.isEmpty() || !trovata ? ora.d : ora.d.mid(letto + 1);
    // A store since that found the files unable to say what happened, unless
    // the reading found them as it did: the event came before the reading.
    for (const Dichiarazione &d : dopo)
        if (const std::optional<Incertezza> i = Causa(path, d.causa); i && d.trovato != statoLetto) {
            incerto = incerto.value_or(*i);
            c.annoCambiato = c.annoCambiato || i->causa == Incertezza::Anno;
        }
    // Neither then nor now a history, the same hold file, and another year:
    // no store that says what it left was made since.
    if (allora.d.isEmpty() && ora.d.isEmpty() && letta.m_blocco == m_blocco && !m_stirpe.isEmpty()
        && letta.m_anno != m_anno) {
        incerto = incerto.value_or(Incertezza{Incertezza::Anno, path});
        c.annoCambiato = true;
    }
    qsizetype da = dimensione;
    // A reading that found no history: the line of stores as earlier programs read it.
    if (allora.d.isEmpty() && letta.m_stirpe != m_stirpe && !incerto) {
        if (m_stirpe.endsWith(kDaRottura))
            incerto = Incertezza{Incertezza::Versione, {}};
        else if (!letta.m_stirpe.isEmpty())
            incerto = Accanto(path, kBlocco);
        else if (m_stirpe.endsWith(kDaAnnoNuovo))
            da = 0; // begun by a store that read nothing: every store since may have been blind
    }
    // The note is only added to: the lines since are the blind stores of every program.
    const QByteArray lette = letta.m_nota ? RigheIntere(*letta.m_nota) : QByteArray();
    if (letta.m_nota && (!m_nota || !m_nota->startsWith(lette)))
        incerto = incerto.value_or(Accanto(path, kNota));
    c.incerto = incerto;
    if (m_nota && !(letta.m_nota && !m_nota->startsWith(lette)))
        for (const QByteArray &riga : RigheIntere(*m_nota).mid(lette.size()).split('\n')) {
            bool ok = false;
            const qsizetype n = riga.toLongLong(&ok);
            if (ok)
                da = std::min(da, n);
        }
    for (const Dichiarazione &d : dopo)
        if (d.cieco)
            da = std::min(da, *d.cieco);
    c.ciechiDa = da;
    return c;
}

void StoriaAnno::Registra(const QString &path, const QByteArray &prima, const QByteArray &dopo, bool daAnnoNuovo,
                          const Confronto &c, std::optional<qsizetype> cieco)
{
    const QString blocco = BloccoAccanto::File(path);
    const QByteArray trovato = stato();
    // The line of stores first, where there is none: every program reads it.
    // Flushed before the year, as the note line of a blind store: every
    // version reads it, and a year kept by a power cut keeps it too.
    if (m_stirpe.isEmpty()) {
        const QByteArray stirpe = Identita(16) + (daAnnoNuovo ? kDaAnnoNuovo : kDaNessuna);
        RandomAccessFile f(blocco);
        if (!(f.Open() && f.Resize(0) && f.WriteAt(0, stirpe.constData(), stirpe.size()) == stirpe.size() && f.Sync()))
            ScritturaFallita("cannot write " + blocco.toStdString(), f.Errore() ? f.Errore() : EIO);
        m_stirpe = m_blocco = stirpe;
        m_seconda.clear();
    }
    const QByteArray rigaCieco = cieco ? RigaCieco(m_nota, *cieco) : QByteArray();
    const std::optional<QByteArray> nota = cieco ? std::optional(m_nota.value_or(QByteArray()) + rigaCieco) : m_nota;
    // The statement, before the year and the note: a store stopped at any
    // later write is told by it; one stopped inside it leaves a line cut
    // short, not one, and the statements before it whole. Not flushed: lost
    // to a power cut that keeps the year, it makes the next store find the
    // year changed outside the program and ask; a blind store is in the note.
    const Storia s = storia();
    Dichiarazione d;
    d.epoca = s.d.isEmpty() || c.trovato ? Identita(8) : s.d.last().epoca;
    d.n = s.d.isEmpty() ? 1 : s.d.last().n + 1;
    d.causa = c.trovato ? Nome(*c.trovato) : !s.d.isEmpty() ? kNessuno : QByteArray(daAnnoNuovo ? "nuovo" : "inizio");
    d.cieco = cieco;
    d.stirpe = Impronta(m_stirpe, 8);
    d.nota = NotaId(nota);
    d.lunghezza = Lunghezza(nota);
    m_secondaNuova = SecondaRiga(m_seconda, nota, dopo);
    d.seconda = Impronta(m_secondaNuova, 8);
    d.secondaTrovata = Impronta(m_seconda, 8);
    d.trovato = trovato;
    d.prima = Impronta(prima, 16);
    d.dopo = Impronta(dopo, 16);
    d.pezzi = Pezzi(dopo);
    const QByteArray riga = d.Riga();
    const QString storia = path + kStoria;
    if (s.guasta) {
        // A line in it that no store wrote so: begun anew, whole, by a rename.
        int errore = 0;
        if (!WriteFileAtomic(storia, riga, &errore))
            ScritturaFallita("cannot write " + storia.toStdString(), errore ? errore : EIO);
        m_storia = riga;
    } else {
        const qint64 fine = m_storia ? m_storia->size() : 0;
        RandomAccessFile f(storia);
        // Over a line a stopped write left without its newline: what is left
        // of it after this one, if any, holds no newline either.
        if (!(f.Open() && f.WriteAt(fine, riga.constData(), riga.size()) == riga.size()))
            ScritturaFallita("cannot write " + storia.toStdString(), f.Errore() ? f.Errore() : EIO);
        m_storia = m_storia.value_or(QByteArray()) + riga;
    }
    // The note line of a blind store, flushed before the year: an earlier
    // program knows of it only from there.
    if (cieco) {
        const QString file = path + kNota;
        const qint64 fineNota = m_nota ? m_nota->size() : 0;
        RandomAccessFile n(file);
        if (!(n.Open() && n.WriteAt(fineNota, rigaCieco.constData(), rigaCieco.size()) == rigaCieco.size()
              && n.Sync())) {
            const int errore = n.Errore();
            const std::string cosa = "cannot write " + file.toStdString();
            if (errore == ENOSPC || errore == EDQUOT)
                throw ENotaPlanning(file, EDiscoPieno(cosa));
            throw ENotaPlanning(file, EInOutError(cosa));
        }
        m_nota = nota;
    }
}

void StoriaAnno::Conferma(const QString &path, const QByteArray &anno)
{
    m_anno = Impronta(anno, 16);
    // Neither is flushed. Without the line that says the year is in place, a
    // year put back as it was before this store reads as a store stopped;
    // without the second line, an earlier program asks.
    const Storia s = storia();
    if (!s.d.isEmpty()) {
        const QByteArray fatto = s.d.last().Fatto();
        RandomAccessFile f(path + kStoria);
        if (f.Open() && f.WriteAt(m_storia->size(), fatto.constData(), fatto.size()) == fatto.size())
            *m_storia += fatto;
    }
    // The line before cut off first: a write that stops leaves a line with
    // no newline, not one, never one mixed with the line before.
    const QByteArray riga = m_secondaNuova + '\n';
    RandomAccessFile f(BloccoAccanto::File(path));
    if (f.Open() && f.Resize(m_stirpe.size())
        && f.WriteAt(m_stirpe.size(), riga.constData(), riga.size()) == riga.size()) {
        m_seconda = riga.chopped(1);
        m_blocco = m_stirpe + riga;
    }
}
