#include "invoices/NumeroFattura.h"
#include "common/storage/Archive.h"
#include "common/text/Testo.h"

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <set>

namespace {

QString Anno(const TRecFattura &r) { return Trim(r.Data).right(4); }

// A number of digits alone compares as a number ("00012" is 12); any other as its text.
QString Chiave(const QString &numero)
{
    const QString t = Trim(numero);
    if (t.isEmpty() || std::any_of(t.begin(), t.end(), [](QChar c) { return c < u'0' || c > u'9'; }))
        return t;
    qsizetype zeri = 0;
    while (zeri < t.size() - 1 && t[zeri] == u'0')
        ++zeri;
    return t.mid(zeri);
}

std::pair<QString, QString> AnnoNumero(const TRecFattura &r) { return {Anno(r), Chiave(r.Numero)}; }

ArchiveFile Fatture() { return ArchiveFile(ArchivioFatture(), int(sizeof(TRecFattura))); }

// The log of the renumbered invoices: the record number of each, four bytes.
constexpr int kNota = 4;
QString FileNote() { return ArchivioFatture() + QStringLiteral(".numeri"); }

int NoteScritte() { return QFileInfo::exists(FileNote()) ? ArchiveFile(FileNote(), kNota).Count() : 0; }

std::function<void()> dopoLettura;

} // namespace

void NumeriFatture::SetDopoLettura(std::function<void()> f) { dopoLettura = std::move(f); }

void NumeriFatture::leggiTutto()
{
    m_numeri.clear();
    ScorriArchivio<TRecFattura>(ArchivioFatture(),
                                [&](const TRecFattura &f, int) { m_numeri.push_back(AnnoNumero(f)); });
}

void NumeriFatture::Leggi()
{
    // Where the archive and its log stand, seen with the archive held: a
    // change noted before then was also written before then, so the reading
    // below sees it; one noted later is read again by Aggiorna.
    const ArchiveFile a = Fatture();
    a.Append(QByteArray(a.RecordSize(), '\0'), [&] {
        m_schede = a.Count();
        m_note = NoteScritte();
        return false;
    });
    leggiTutto();
    if (auto f = std::exchange(dopoLettura, {}))
        f();
}

void NumeriFatture::Aggiorna()
{
    const ArchiveFile a = Fatture();
    const int schede = a.Count();
    const int note = NoteScritte();
    // Without a reading, or with an archive or a log that got shorter, every
    // invoice is read again.
    if (m_schede < 0 || schede < m_schede || note < m_note || int(m_numeri.size()) < m_schede) {
        leggiTutto();
    } else {
        m_numeri.resize(std::size_t(schede));
        std::set<int> rileggere;
        for (int n = m_schede + 1; n <= schede; ++n)
            rileggere.insert(n);
        const ArchiveFile log(FileNote(), kNota);
        for (int k = m_note + 1; k <= note; ++k) {
            const int n = qFromLittleEndian<qint32>(log.Read(k).constData());
            if (n >= 1 && n <= schede)
                rileggere.insert(n);
        }
        for (const int n : rileggere)
            m_numeri[std::size_t(n - 1)] = AnnoNumero(RecordFrom<TRecFattura>(a.Read(n)));
    }
    m_schede = schede;
    m_note = note;
}

void NumeriFatture::Annota(int n, const TRecFattura &vecchia, const TRecFattura &nuova)
{
    if (AnnoNumero(vecchia) == AnnoNumero(nuova))
        return;
    QByteArray nota(kNota, '\0');
    qToLittleEndian<qint32>(n, nota.data());
    ArchiveFile(FileNote(), kNota).Append(nota);
}

bool NumeriFatture::Usato(const TRecFattura &r, int escluso) const
{
    const auto cercato = AnnoNumero(r);
    for (std::size_t i = 0; i < m_numeri.size(); ++i)
        if (int(i) + 1 != escluso && m_numeri[i] == cercato)
            return true;
    return false;
}

QString NumeriFatture::Libero(const TRecFattura &r) const
{
    const QString anno = Anno(r);
    std::set<QString> numeri;
    for (const auto &[a, numero] : m_numeri)
        if (a == anno)
            numeri.insert(numero);
    bool ok = false;
    qlonglong n = Chiave(r.Numero).toLongLong(&ok);
    if (!ok)
        n = 0;
    do
        ++n;
    while (numeri.count(QString::number(n)));
    const QString testo = QString::number(n);
    return testo.size() < 5 ? Destra(QStringLiteral("00000") + testo, 5) : testo;
}

void ControlloNumeroFattura::Prepara(const QByteArray &record, int n)
{
    m_numeri = {};
    // A stored invoice that keeps its number and year needs no reading; should
    // another workstation have changed them meanwhile, Doppio reads all.
    if (n > 0
        && AnnoNumero(RecordFrom<TRecFattura>(Fatture().Read(n))) == AnnoNumero(RecordFrom<TRecFattura>(record)))
        return;
    m_numeri.Leggi();
}

bool ControlloNumeroFattura::Doppio(const QByteArray &record, int n, const QByteArray &archiviata)
{
    const TRecFattura r = RecordFrom<TRecFattura>(record);
    if (n > 0 && AnnoNumero(RecordFrom<TRecFattura>(archiviata)) == AnnoNumero(r))
        return false;
    m_numeri.Aggiorna();
    return m_numeri.Usato(r, n);
}

void ControlloNumeroFattura::Sovrascrive(int n, const QByteArray &archiviata, const QByteArray &record)
{
    NumeriFatture::Annota(n, RecordFrom<TRecFattura>(archiviata), RecordFrom<TRecFattura>(record));
}

bool ControlloNumeroFattura::Conferma(const QByteArray &record)
{
    const TRecFattura r = RecordFrom<TRecFattura>(record);
    return m_conferma(r, m_numeri.Libero(r));
}
