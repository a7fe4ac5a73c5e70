#include "planner/StoriaAnno.h"

#include "common/storage/FileIntero.h"
#include "platform/FileIo.h"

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

QString FileNota(const QString &path) { return path + QStringLiteral(".parziali"); }

// How the identity of a line of stores ends: begun by a new year's first
// store, or where there was none. " rotta" ends one an earlier program began
// on files it found disagreeing: read, never written.
const QByteArray kDaAnnoNuovo = QByteArrayLiteral(" nuovo\n");
const QByteArray kDaRottura = QByteArrayLiteral(" rotta\n");
const QByteArray kDaNessuna = QByteArrayLiteral("\n");
// The note's first line in the hold file when there is no note.
const QByteArray kNessunaNota = QByteArrayLiteral("-");
// The epoch of a line of stores from its beginning.
const QByteArray kPrimaEpoca = QByteArrayLiteral("0");
// In place of the digest of the year before a store, once its year is in place.
const QByteArray kFatto = QByteArrayLiteral("=");

// The bytes up to the last newline: a line a failed or unfinished write left
// without its newline is not one yet.
QByteArray RigheIntere(const QByteArray &b) { return b.first(b.lastIndexOf('\n') + 1); }
qsizetype Lunghezza(const std::optional<QByteArray> &nota) { return nota ? RigheIntere(*nota).size() : 0; }

// A random identity, in hexadecimal.
QByteArray Identita()
{
    quint32 n[4];
    QRandomGenerator::system()->fillRange(n);
    return QByteArray(reinterpret_cast<const char *>(n), sizeof n).toHex();
}

// A note as the hold file names it: its first whole line, in hexadecimal
// after an "x" (a note of an earlier program may have no identity line).
QByteArray PrimaRiga(const std::optional<QByteArray> &nota)
{
    if (!nota)
        return kNessunaNota;
    const qsizetype fine = nota->indexOf('\n');
    return 'x' + (fine < 0 ? QByteArray() : nota->first(fine)).toHex();
}

QByteArray Impronta(const QByteArray &anno) { return QCryptographicHash::hash(anno, QCryptographicHash::Sha1).toHex(); }

// The check that ends the second line: a line cut, torn or mixed with an
// older one does not pass it.
QByteArray Controllo(const QByteArray &riga) { return Impronta(riga).left(8); }

// A note line of a blind store from offset da, as added to the note.
QByteArray RigaCieco(const std::optional<QByteArray> &nota, qsizetype da)
{
    QByteArray riga = QByteArray::number(da) + '\n';
    if (!nota || nota->isEmpty())
        riga.prepend('#' + Identita() + '\n');
    else if (!nota->endsWith('\n'))
        riga.prepend('\n');
    return riga;
}

} // namespace

StoriaAnno StoriaAnno::Leggi(const QString &path, bool tollerante)
{
    StoriaAnno s;
    // The hold file, then the note: a store made between them and the year is
    // then one a reading may have missed, asked about, never one it missed unnoticed.
    if (const std::optional<QByteArray> b = ContenutoFile(BloccoAccanto::File(path))) {
        const qsizetype fine = b->indexOf('\n');
        if (fine >= 0) {
            s.m_stirpe = b->first(fine + 1);
            const qsizetype fine2 = b->indexOf('\n', fine + 1);
            if (fine2 >= 0)
                s.m_lasciato = b->sliced(fine + 1, fine2 - fine);
        }
    }
    const QString nota = FileNota(path);
    if (QFile::exists(nota)) {
        s.m_nota = ContenutoFile(nota);
        if (!s.m_nota && !tollerante)
            throw ENotaPlanning(nota, EInOutError("cannot read " + nota.toStdString()));
    }
    return s;
}

std::optional<StoriaAnno::Lasciato> StoriaAnno::lasciato() const
{
    // Its check is the last 8 of its characters before the newline, after a blank.
    if (m_lasciato.size() < 10)
        return std::nullopt;
    const QList<QByteArray> parti = m_lasciato.chopped(1).split(' ');
    if (parti.size() != 7 || parti[6] != Controllo(m_lasciato.chopped(10)))
        return std::nullopt;
    Lasciato l;
    bool ok = false, okConteggio = false;
    l.lunghezza = parti[3].toLongLong(&ok);
    l.conteggio = parti[1].toLongLong(&okConteggio);
    if (!ok || !okConteggio)
        return std::nullopt;
    l.epoca = parti[0];
    l.nota = parti[2];
    l.prima = parti[4];
    l.dopo = parti[5];
    return l;
}

bool StoriaAnno::Nuovo(const QByteArray &anno) const { return anno.isEmpty() && m_stirpe.isEmpty(); }

StoriaAnno::Confronto StoriaAnno::Confronta(const StoriaAnno &letta, const QByteArray &anno, qsizetype dimensione) const
{
    Confronto c;
    const std::optional<Lasciato> ora = lasciato(), allora = letta.lasciato();
    // The note as the last store left it: the same first line, never shorter.
    const bool notaIntera = ora && (ora->nota == kNessunaNota
                                    || (PrimaRiga(m_nota) == ora->nota && Lunghezza(m_nota) >= ora->lunghezza));
    // A second line that an earlier program never wrote is read as the
    // reading found it: only its going since counts.
    const bool primaDiQuesta = !ora && !allora && m_stirpe == letta.m_stirpe;
    c.rotti = HaStirpe() && (ora ? !notaIntera : !primaDiQuesta);
    // A year cut or emptied is the note's business. A note line no second
    // line counts is a store that did not say what it left, or a hold file put
    // back with the year.
    if (ora && anno.size() >= dimensione) {
        const QByteArray impronta = Impronta(anno);
        c.annoCambiato = (impronta != ora->dopo && (ora->prima == kFatto || impronta != ora->prima))
                         || Lunghezza(m_nota) > ora->lunghezza;
    }
    // Fewer stores than the reading counted, or another one as its last:
    // the hold file was put back, with the year or not.
    if (ora && allora && m_stirpe == letta.m_stirpe && ora->epoca == allora->epoca
        && (ora->conteggio < allora->conteggio || (ora->conteggio == allora->conteggio && ora->dopo != allora->dopo)))
        c.annoCambiato = true;

    if (m_stirpe != letta.m_stirpe) {
        // Begun by a store that read nothing: every store since may have been blind.
        if (m_stirpe.endsWith(kDaAnnoNuovo)) {
            c.ciechiDa = 0;
            return c;
        }
        // Begun where there was none when the reading was made: its stores are
        // in the note while it is in its first epoch.
        if (!letta.m_stirpe.isEmpty() || m_stirpe.endsWith(kDaRottura) || !ora || ora->epoca != kPrimaEpoca)
            return c;
    } else if (allora ? !ora || ora->epoca != allora->epoca : ora && ora->epoca != kPrimaEpoca) {
        return c;
    }
    if (ora && !notaIntera)
        return c;
    const QByteArray lette = letta.m_nota ? RigheIntere(*letta.m_nota) : QByteArray();
    if (letta.m_nota && (!m_nota || !m_nota->startsWith(lette)))
        return c;
    qsizetype da = dimensione;
    if (m_nota)
        for (const QByteArray &riga : RigheIntere(*m_nota).mid(lette.size()).split('\n')) {
            bool ok = false;
            const qsizetype n = riga.toLongLong(&ok);
            if (ok)
                da = std::min(da, n);
        }
    c.ciechiDa = da;
    return c;
}

void StoriaAnno::Registra(const QString &path, const QByteArray &prima, const QByteArray &dopo, bool daAnnoNuovo,
                          bool rotti, std::optional<qsizetype> cieco)
{
    const bool nuovaStirpe = !HaStirpe();
    const QByteArray rigaCieco = cieco ? RigaCieco(m_nota, *cieco) : QByteArray();
    const std::optional<QByteArray> nota = cieco ? std::optional(m_nota.value_or(QByteArray()) + rigaCieco) : m_nota;
    const std::optional<Lasciato> ora = lasciato();
    Lasciato l;
    l.epoca = nuovaStirpe ? kPrimaEpoca : rotti ? Identita() : ora ? ora->epoca : kPrimaEpoca;
    l.conteggio = !nuovaStirpe && ora ? ora->conteggio + 1 : 1;
    l.nota = PrimaRiga(nota);
    l.lunghezza = Lunghezza(nota);
    l.prima = Impronta(prima);
    l.dopo = Impronta(dopo);
    // The second line first: a store stopped after it leaves the year as it
    // was before it, which that line accepts until the store is done, or a
    // note shorter than it says.
    const QByteArray stirpe = nuovaStirpe ? Identita() + (daAnnoNuovo ? kDaAnnoNuovo : kDaNessuna) : m_stirpe;
    const QByteArray riga = scriviLasciato(path, stirpe, l, nuovaStirpe);
    if (!riga.isEmpty())
        m_lasciato = riga;
    else
        ScritturaFallita("cannot write " + BloccoAccanto::File(path).toStdString(), m_errore ? m_errore : EIO);
    m_stirpe = stirpe;
    if (cieco)
        annotaCieco(path, rigaCieco);
}

void StoriaAnno::Conferma(const QString &path)
{
    std::optional<Lasciato> l = lasciato();
    if (!l)
        return;
    l->prima = kFatto;
    if (const QByteArray riga = scriviLasciato(path, m_stirpe, *l, false); !riga.isEmpty())
        m_lasciato = riga;
}

QByteArray StoriaAnno::scriviLasciato(const QString &path, const QByteArray &stirpe, const Lasciato &l, bool daCapo)
{
    QByteArray riga = l.epoca + ' ' + QByteArray::number(l.conteggio) + ' ' + l.nota + ' '
                      + QByteArray::number(l.lunghezza) + ' ' + l.prima + ' ' + l.dopo;
    riga += ' ' + Controllo(riga) + '\n';
    const QByteArray tutto = daCapo ? stirpe + riga : riga;
    const qint64 da = daCapo ? 0 : stirpe.size();
    RandomAccessFile f(BloccoAccanto::File(path));
    const bool scritto = f.Open() && (!daCapo || f.Resize(0)) && f.WriteAt(da, tutto.constData(), tutto.size()) == tutto.size()
                         && f.Resize(da + tutto.size()) && f.Sync();
    m_errore = scritto ? 0 : f.Errore();
    return scritto ? riga : QByteArray();
}

void StoriaAnno::annotaCieco(const QString &path, const QByteArray &riga)
{
    const qint64 fine = m_nota ? m_nota->size() : 0;
    const QString nota = FileNota(path);
    RandomAccessFile f(nota);
    if (!(f.Open() && f.WriteAt(fine, riga.constData(), riga.size()) == riga.size() && f.Sync())) {
        const int errore = f.Errore();
        const std::string cosa = "cannot write " + nota.toStdString();
        if (errore == ENOSPC || errore == EDQUOT)
            throw ENotaPlanning(nota, EDiscoPieno(cosa));
        throw ENotaPlanning(nota, EInOutError(cosa));
    }
    m_nota = m_nota.value_or(QByteArray()) + riga;
}
