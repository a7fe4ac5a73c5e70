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
// store, begun by a store that found the files disagreeing, or begun where
// there was none.
const QByteArray kDaAnnoNuovo = QByteArrayLiteral(" nuovo\n");
const QByteArray kDaRottura = QByteArrayLiteral(" rotta\n");
const QByteArray kDaNessuna = QByteArrayLiteral("\n");
// The note's first line in the hold file when there is no note.
const QByteArray kNessunaNota = QByteArrayLiteral("-");

// The bytes up to the last newline: a line a failed or unfinished write left
// without its newline is not one yet.
QByteArray RigheIntere(const QByteArray &b) { return b.first(b.lastIndexOf('\n') + 1); }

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
            s.m_lasciato = RigheIntere(b->mid(fine + 1)).split('\n').value(0);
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

bool StoriaAnno::Nuovo(const QByteArray &anno) const { return anno.isEmpty() && m_stirpe.isEmpty(); }

bool StoriaAnno::Coerente(const QByteArray &anno, qsizetype dimensione) const
{
    if (m_lasciato.isEmpty())
        return true;
    const QList<QByteArray> parti = m_lasciato.split(' ');
    bool ok = false;
    const qsizetype lunghezza = parti.value(1).toLongLong(&ok);
    if (parti.size() != 3 || !ok)
        return false;
    if (parti[0] != kNessunaNota && (PrimaRiga(m_nota) != parti[0] || RigheIntere(*m_nota).size() < lunghezza))
        return false;
    return anno.size() < dimensione || Impronta(anno) == parti[2];
}

std::optional<qsizetype> StoriaAnno::CiechiDa(const StoriaAnno &letta, const QByteArray &anno,
                                              qsizetype dimensione) const
{
    if (m_stirpe != letta.m_stirpe) {
        // Begun by a store that read nothing: every store since may have been blind.
        if (m_stirpe.endsWith(kDaAnnoNuovo))
            return 0;
        // Begun where there was none when the reading was made: its stores are in the note.
        if (!letta.m_stirpe.isEmpty() || m_stirpe.endsWith(kDaRottura))
            return std::nullopt;
    }
    if (!Coerente(anno, dimensione))
        return std::nullopt;
    const QByteArray lette = letta.m_nota ? RigheIntere(*letta.m_nota) : QByteArray();
    if (letta.m_nota && (!m_nota || !m_nota->startsWith(lette)))
        return std::nullopt;
    qsizetype da = dimensione;
    if (m_nota)
        for (const QByteArray &riga : RigheIntere(*m_nota).mid(lette.size()).split('\n')) {
            bool ok = false;
            const qsizetype n = riga.toLongLong(&ok);
            if (ok)
                da = std::min(da, n);
        }
    return da;
}

void StoriaAnno::IniziaStirpe(const QString &path, bool daAnnoNuovo)
{
    const QByteArray riga = Identita() + (daAnnoNuovo ? kDaAnnoNuovo : HaStirpe() ? kDaRottura : kDaNessuna);
    RandomAccessFile f(BloccoAccanto::File(path));
    if (!(f.Open() && f.Resize(0) && f.WriteAt(0, riga.constData(), riga.size()) == riga.size() && f.Sync()))
        ScritturaFallita("cannot write " + BloccoAccanto::File(path).toStdString(), f.Errore() ? f.Errore() : EIO);
    m_stirpe = riga;
    m_lasciato.clear();
}

void StoriaAnno::AnnotaCieco(const QString &path, qsizetype da)
{
    QByteArray riga = QByteArray::number(da) + '\n';
    if (!m_nota || m_nota->isEmpty())
        riga.prepend('#' + Identita() + '\n');
    else if (!m_nota->endsWith('\n'))
        riga.prepend('\n');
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

void StoriaAnno::Lascia(const QString &path, const QByteArray &anno) const
{
    const QByteArray riga = PrimaRiga(m_nota) + ' '
                            + QByteArray::number(m_nota ? RigheIntere(*m_nota).size() : 0) + ' ' + Impronta(anno)
                            + '\n';
    RandomAccessFile f(BloccoAccanto::File(path));
    if (f.Open() && f.WriteAt(m_stirpe.size(), riga.constData(), riga.size()) == riga.size())
        f.Resize(m_stirpe.size() + riga.size());
}
