#include "common/Archive.h"
#include "common/Attesa.h"

#include "platform/FileIo.h"
#include "platform/Parallelo.h"
#include "platform/Ui.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Opens the archive for reading, creating it empty when it does not exist.
void openForRead(QFile &f)
{
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            throw EInOutError("cannot open " + f.fileName().toStdString());
    } else if (!f.open(QIODevice::ReadWrite)) {
        throw EInOutError("cannot create " + f.fileName().toStdString());
    }
}

// The longest a write waits for another workstation's hold.
std::atomic<int> attesaBlocco{5000};

// The rollback file of an archive: a header, record number and size, the
// record's old bytes and a checksum of all of them.
QString FileRipristino(const QString &archivio) { return archivio + QStringLiteral(".ripristino"); }
constexpr char kFirma[8] = {'T', 'R', 'V', 'R', 'I', 'P', '1', '\n'};
constexpr int kHash = 20;

QByteArray Ripristino(int n, const QByteArray &vecchio)
{
    QByteArray b(kFirma, sizeof kFirma);
    const qint32 testa[2] = {qToLittleEndian(qint32(n)), qToLittleEndian(qint32(vecchio.size()))};
    b.append(reinterpret_cast<const char *>(testa), sizeof testa);
    b.append(vecchio);
    b.append(QCryptographicHash::hash(b, QCryptographicHash::Sha1));
    return b;
}

// The record number and old bytes of a whole rollback file; nullopt for one
// cut or changed, which was never followed by its overwrite.
std::optional<std::pair<int, QByteArray>> LeggiRipristino(const QByteArray &b, int size)
{
    const int testa = int(sizeof kFirma) + 8;
    if (b.size() != testa + size + kHash || !b.startsWith(QByteArrayView(kFirma, sizeof kFirma)))
        return std::nullopt;
    if (QCryptographicHash::hash(b.first(testa + size), QCryptographicHash::Sha1) != b.last(kHash))
        return std::nullopt;
    qint32 numero, dimensione;
    memcpy(&numero, b.constData() + sizeof kFirma, 4);
    memcpy(&dimensione, b.constData() + sizeof kFirma + 4, 4);
    if (qFromLittleEndian(dimensione) != size || qFromLittleEndian(numero) < 1)
        return std::nullopt;
    return std::pair{int(qFromLittleEndian(numero)), b.sliced(testa, size)};
}

void AvvisoRipristino(int n, const QString &archivio)
{
    const QString testo = QStringLiteral("Attenzione: l'ultima modifica della scheda n. %1 dell'archivio \"%2\" "
                                         "non era stata scritta per intero ed è stata annullata: la scheda è "
                                         "tornata com'era prima della modifica.")
                              .arg(n)
                              .arg(QFileInfo(archivio).fileName());
    // A reading on a worker thread leaves the message to the interface's thread.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
        QMetaObject::invokeMethod(QCoreApplication::instance(), [testo] { MessageDlg(testo, TMsgDlgType::mtWarning, mbOK); },
                                  Qt::QueuedConnection);
    else
        MessageDlg(testo, TMsgDlgType::mtWarning, mbOK);
}

// Plays back a rollback file left by a write that did not end, the archive
// held by f.
void RipristinaSottoBlocco(const RandomAccessFile &f, const QString &path, int size)
{
    const QString file = FileRipristino(path);
    QFile r(file);
    if (!r.exists())
        return;
    if (!r.open(QIODevice::ReadOnly))
        throw EInOutError("cannot read " + file.toStdString());
    const QByteArray b = r.readAll();
    if (r.error() != QFileDevice::NoError)
        throw EInOutError("cannot read " + file.toStdString());
    r.close();
    const auto ripristino = LeggiRipristino(b, size);
    if (ripristino) {
        const auto &[n, vecchio] = *ripristino;
        const qint64 at = qint64(n - 1) * size;
        if (f.WriteAt(at, vecchio.constData(), size) != size || !f.Sync())
            throw EInOutError("cannot restore record " + std::to_string(n) + " of " + path.toStdString());
    }
    if (!QFile::remove(file))
        throw EInOutError("cannot remove " + file.toStdString());
    if (ripristino)
        AvvisoRipristino(ripristino->first, path);
}

// Plays back a rollback file left behind, under the archive's hold.
void RipristinaSeLasciato(const QString &path, int size)
{
    if (!QFileInfo::exists(FileRipristino(path)))
        return;
    RandomAccessFile f(path);
    if (!f.Open())
        throw EInOutError("cannot open for writing " + path.toStdString());
    BloccaFile(f, path);
    RipristinaSottoBlocco(f, path, size);
}

// Opens and holds the archive, a rollback file left behind played back.
void ApriBloccato(RandomAccessFile &f, const QString &path, int size)
{
    if (!f.Open())
        throw EInOutError("cannot open for writing " + path.toStdString());
    BloccaFile(f, path);
    RipristinaSottoBlocco(f, path, size);
}

// Overwrites record n, whose bytes are vecchio, the archive held by f.
void SovrascriviSottoBlocco(const RandomAccessFile &f, const QString &path, int n, const QByteArray &nuovo,
                            const QByteArray &vecchio)
{
    const int size = int(nuovo.size());
    const qint64 at = qint64(n - 1) * size;
    const QString file = FileRipristino(path);
    {
        // The old bytes are on disk before a byte of the record changes.
        const QByteArray ripristino = Ripristino(n, vecchio);
        RandomAccessFile r(file);
        const bool scritto = r.Open() && r.Resize(0)
            && r.WriteAt(0, ripristino.constData(), ripristino.size()) == ripristino.size() && r.Sync();
        if (!scritto) {
            QFile::remove(file);
            throw EInOutError("cannot write " + file.toStdString());
        }
    }
    const bool scritto = f.WriteAt(at, nuovo.constData(), size) == size && f.Sync();
    if (scritto && QFile::remove(file))
        return;
    // Put back at once what can be; what cannot, the rollback file puts back.
    if (f.WriteAt(at, vecchio.constData(), size) == size && f.Sync())
        QFile::remove(file);
    throw EInOutError("write failed, record " + std::to_string(n) + " of " + path.toStdString());
}

QByteArray LeggiSottoBlocco(const RandomAccessFile &f, int n, int size)
{
    const qint64 dimensione = f.Size();
    if (dimensione < 0)
        throw EInOutError("cannot read the size");
    if (n < 1 || n > dimensione / size)
        throw EInOutError("record out of range");
    QByteArray b(size, '\0');
    if (f.ReadAt(qint64(n - 1) * size, b.data(), size) != size)
        throw EInOutError("read failed");
    return b;
}

} // namespace

ArchiveFile::ArchiveFile(const QString &path, int recordSize)
    : m_path(path), m_size(recordSize)
{
}

int ArchiveFile::Count() const
{
    RipristinaSeLasciato(m_path, m_size);
    QFile f(m_path);
    openForRead(f);
    return int(f.size() / m_size);
}

QByteArray ArchiveFile::Read(int n) const
{
    RipristinaSeLasciato(m_path, m_size);
    QFile f(m_path);
    openForRead(f);
    if (n < 1 || n > f.size() / m_size)
        throw EInOutError("record out of range");
    if (!f.seek(qint64(n - 1) * m_size))
        throw EInOutError("seek failed");
    QByteArray b = f.read(m_size);
    if (b.size() != m_size)
        throw EInOutError("read failed");
    ThrottleRead(m_size);
    return b;
}

std::vector<QByteArray> ArchiveFile::ReadAll() const
{
    RipristinaSeLasciato(m_path, m_size);
    QFile f(m_path);
    openForRead(f);
    const qint64 count = f.size() / m_size;
    std::vector<QByteArray> all;
    all.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        QByteArray b = f.read(m_size);
        if (b.size() != m_size)
            throw EInOutError("read failed");
        all.push_back(std::move(b));
    }
    return all;
}

void SetLockWait(int milliseconds) { attesaBlocco = milliseconds; }

void BloccaFile(const RandomAccessFile &f, const QString &path)
{
    RandomAccessFile::LockResult r = f.TryLock();
    if (r == RandomAccessFile::LockResult::Busy) {
        std::optional<CursoreAttesa> cursore;
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())
            && QThread::currentThread() == QCoreApplication::instance()->thread())
            cursore.emplace();
        QDeadlineTimer fine(attesaBlocco.load());
        while (r == RandomAccessFile::LockResult::Busy && !fine.hasExpired()) {
            QThread::msleep(10);
            r = f.TryLock();
        }
    }
    if (r == RandomAccessFile::LockResult::Busy)
        throw EArchivioInUso("held by another workstation: " + path.toStdString());
    if (r != RandomAccessFile::LockResult::Taken)
        throw EInOutError("cannot lock " + path.toStdString());
}

BloccoAccanto::BloccoAccanto(const QString &path)
    : m_file(std::make_unique<RandomAccessFile>(path + QStringLiteral(".blocco")))
{
    if (!m_file->Open())
        throw EInOutError("cannot open the lock of " + path.toStdString());
    BloccaFile(*m_file, path);
}

BloccoAccanto::~BloccoAccanto() = default;

void ArchiveFile::Overwrite(int n, const QByteArray &record) const
{
    Modify(n, [&](QByteArray &r) {
        r = record;
        return true;
    });
}

QByteArray ArchiveFile::Modify(int n, const std::function<bool(QByteArray &)> &cambia) const
{
    RandomAccessFile f(m_path);
    ApriBloccato(f, m_path, m_size);
    const QByteArray vecchio = LeggiSottoBlocco(f, n, m_size);
    QByteArray r = vecchio;
    if (!cambia(r))
        return vecchio;
    if (r.size() != m_size)
        throw EInOutError("wrong record size");
    if (r != vecchio)
        SovrascriviSottoBlocco(f, m_path, n, r, vecchio);
    return r;
}

int ArchiveFile::Append(const QByteArray &record, const std::function<bool()> &consenti) const
{
    if (record.size() != m_size)
        throw EInOutError("wrong record size");
    // Finding the end and writing there are one step for every workstation that
    // appends: the hold lasts until the file is closed, at the end of this call.
    RandomAccessFile f(m_path);
    ApriBloccato(f, m_path, m_size);
    if (consenti && !consenti())
        return 0;
    const qint64 before = f.Size();
    if (before < 0)
        throw EInOutError("cannot read the size of " + m_path.toStdString());
    const qint64 count = before / m_size;
    if (f.WriteAt(count * m_size, record.constData(), m_size) != m_size) {
        f.Resize(before);
        throw EInOutError("write failed");
    }
    return int(count + 1);
}

QString ErroreArchivio(const EInOutError &e)
{
    if (dynamic_cast<const EArchivioInUso *>(&e))
        return QStringLiteral("Attenzione: l'archivio è in uso da un'altra postazione di lavoro e non è stato "
                              "salvato nulla.\n\r\n\rRiprovare tra qualche istante.");
    return ErroreArchivio();
}

QString ErroreArchivio()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

namespace {

// Reads the records da+1 to a of an open archive, a block at a time.
template <class F> void scorriTratto(QFile &f, int recordSize, int da, int a, F &&ciascuno)
{
    // Blocks of about 256 KB: fewer reads than smaller ones, and a buffer that
    // comes from the heap, whose pages are already there, and stays in the
    // processor's cache while its records are looked at. A much larger one
    // would be new memory, faulted in, at every scan.
    constexpr int kByteBlocco = 256 * 1024;
    const int kBlocco = std::max(1, kByteBlocco / recordSize);
    QByteArray buffer(qsizetype(recordSize) * std::min(kBlocco, std::max(1, a - da)), Qt::Uninitialized);
    if (da > 0 && !f.seek(qint64(da) * recordSize))
        throw EInOutError("seek failed");
    for (int letti = da; letti < a;) {
        const int n = std::min(kBlocco, a - letti);
        const qint64 bytes = qint64(n) * recordSize;
        if (f.read(buffer.data(), bytes) != bytes)
            throw EInOutError("read failed");
        ThrottleRead(bytes);
        for (int k = 0; k < n; ++k)
            ciascuno(buffer.constData() + qsizetype(k) * recordSize, letti + k + 1);
        letti += n;
    }
}

} // namespace

void ScorriArchivioInParti(const QString &path, int recordSize, int parti,
                           const std::function<void(int, const char *, int)> &ciascuno,
                           const std::function<void(int)> &finito)
{
    // Counting creates a missing archive; records appended meanwhile are left for the next reading.
    const int count = ArchiveFile(path, recordSize).Count();
    parti = std::max(parti, 1);
    InParallelo(parti, [&](int parte) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw EInOutError("cannot open " + path.toStdString());
        const int da = int(qint64(count) * parte / parti);
        const int a = int(qint64(count) * (parte + 1) / parti);
        scorriTratto(f, recordSize, da, a, [&](const char *record, int numero) { ciascuno(parte, record, numero); });
        if (finito)
            finito(parte);
    });
}

void ScorriArchivio(const QString &path, int recordSize, const std::function<void(const char *, int)> &ciascuno)
{
    ScorriArchivioInParti(path, recordSize, 1, [&](int, const char *record, int numero) { ciascuno(record, numero); });
}
