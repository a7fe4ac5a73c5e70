#pragma once
// A yearly numbering seen by two workstations while a copy of the archive is
// put back, as a backup made by copying the program's folder is: this process
// is workstation B, with its form; workstation A is a child process.
#include "support/NumeroPreso.h"
#include "common/messages/ErroriFile.h"
#include "common/storage/Scritture.h"
#include "platform/system/FileIo.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QtEndian>
#include <functional>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>

struct PostazioneNumeri {
    TRegistroForm *form;
    QLineEdit *numero;
    std::function<QString()> archivio;
    // The text of number n as the register proposes it.
    std::function<QString(int)> testo;
    // A new card filled in with the number given; the card shown given the
    // number, as a save of it needs.
    std::function<void(const QString &)> compila, rinumera;
    // The archive written anew with these numbers, and the numbers stored.
    std::function<void(const QStringList &)> archivia;
    std::function<QStringList()> numeri;
    // The form closed and opened again; another year opened and this one again
    // (none where the archive holds every year).
    std::function<void()> riapri, altroAnno;
    QString un, il, anno;
};

// Copies a file with its time of last change, as a backup copy keeps it.
inline bool CopiaConData(const QString &da, const QString &a)
{
    const QDateTime data = QFileInfo(da).lastModified();
    QFile::remove(a);
    if (!QFile::copy(da, a))
        return false;
    QFile f(a);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(data, QFileDevice::FileModificationTime);
}

// A log of writes as a test that writes one by hand knows it: a 16-byte
// header, then notes of the record written and the archive's size and two
// times as the write found them and as it left them, eight bytes each.
constexpr int kNotaLog = 56;
// A log of writes given the header of the previous layout, whose notes had
// 40 bytes.
inline void LogDiAltroFormato(const QString &log)
{
    WriteBytes(log, QByteArray("Trivanta note 40") + ReadBytes(log).mid(16));
}

// Where a file stands, as the program sees it.
inline StatoFile StatoDi(const QString &file)
{
    RandomAccessFile f(file);
    return f.OpenForReading() ? f.Stato() : StatoFile{};
}

// The archive numbered 1, 2, 7, 4, 5; the case's history with a copy put back,
// a log lost or cut, or a change made by other means; then B, whatever it read
// before, asks about 7 at Salva and proposes with Nuovo what a workstation
// just started proposes, and stores that once.
inline void NumeriDopoCopiaRimessa(const PostazioneNumeri &p, ScriptedUi &ui, const QString &cartella)
{
    const auto n = [&](std::initializer_list<int> l) {
        QStringList t;
        for (const int i : l)
            t << p.testo(i);
        return t;
    };
    const QString copia = cartella + QStringLiteral("/copia");
    // Stored, and nothing else said but, once, that the log is of another layout.
    const auto salva = [&] {
        ui.clear();
        p.form->cmdSalvaClick();
        const QStringList avvisi = ui.texts(QStringLiteral("warning"));
        return ui.texts(QStringLiteral("information")).size() == 1 && ui.shown.size() == 1 + std::size_t(avvisi.size())
               && (avvisi.isEmpty()
                   || avvisi == QStringList{AvvisoScritture(LogScritture(p.archivio()), LogNonScritto::AltroFormato)});
    };
    // A's saves, each in a child process: record r given number v, or a new one.
    const auto aRinumera = [&](int r, int v) {
        return RunInChild([&] {
            if (!MostraConFrecce(p.form, r))
                return 1;
            p.rinumera(p.testo(v));
            return salva() ? 0 : 2;
        });
    };
    const auto aNuovo = [&](int v) {
        return RunInChild([&] {
            p.form->lblPosizione->clear();
            p.compila(p.testo(v));
            return salva() ? 0 : 2;
        });
    };
    const auto bNuovoSalva = [&] {
        p.form->cmdNuovoClick();
        p.compila(p.numero->text());
        return salva();
    };
    enum Storia {
        Rimessa,         // a copy put back, then a new one elsewhere
        StessaLunghezza, // a copy as long as the archive, with the same last record
        Rinumerati,      // a log lost, cut or of another layout, then records renumbered elsewhere
        InPosto,         // record 3 given its old number back by a program that notes nothing
        StessoTempo,     // record 2 renumbered 2 -> 7 in place by a program that notes nothing, the
                         // archive given back its size and last change to the nanosecond
    };
    enum Log {
        Perso,        // deleted
        Tagliato,     // cut by taglio bytes
        AltroFormato, // its header names another layout
        Precedente,   // the renumberings written by a program of the previous layout, which noted
                      // them in its own log (32-byte notes) and not in this one
        Numeri,       // the log of numbers of older programs deleted
        // After the renumbering, noted, the note names record 1, as the fields of another
        // layout read as this one's may: the log then given the previous layout's header, or
        // the name of an older program's log. Read as a chain, it explains the change wrongly.
        AltroFormatoAltraScheda,
        NomeVecchioAltraScheda,
    };
    // Whole-second times, the second long enough for every write of a case to
    // fall in one, as writes a moment apart do on such a disk.
    constexpr qint64 kUnSecondo = qint64(1) << 30;
    struct Caso {
        const char *nome;
        Storia storia;
        int dopo = 0;            // 0 nothing, 1 the form opened again, 2 another year and back
        bool alSecondo = false;  // whole-second times
        Log log = Perso;         // Rinumerati: what happens to the log
        int taglio = 0;          // Tagliato: its bytes cut
        int rinumerati = 1;      // Rinumerati: 2 -> 7, and with 2 also 4 -> 8
    } casi[] = {
        {"put back, then a new one elsewhere", Rimessa},
        {"as long, same last record", StessaLunghezza},
        {"put back, form opened again", Rimessa, 1},
        {"put back, another year and back", Rimessa, 2},
        {"as long, same last record, whole seconds", StessaLunghezza, 0, true},
        {"renumbered in place unnoted, whole seconds", InPosto, 0, true},
        {"renumbered in place unnoted, size and last change put back", StessoTempo},
        {"log of writes deleted, renumbered", Rinumerati, 0, false, Perso},
        {"log of writes deleted, renumbered twice", Rinumerati, 0, false, Perso, 0, 2},
        {"log of writes cut, renumbered twice", Rinumerati, 0, false, Tagliato, 12, 2},
        {"log of writes of another layout, renumbered", Rinumerati, 0, false, AltroFormato},
        {"log of writes of another layout, renumbered twice", Rinumerati, 0, false, AltroFormato, 0, 2},
        {"log of writes of another layout naming another record", Rinumerati, 0, false, AltroFormatoAltraScheda},
        {"log of writes under an older program's name, naming another record", Rinumerati, 0, false,
         NomeVecchioAltraScheda},
        {"renumbered by a program of the previous layout", Rinumerati, 0, false, Precedente},
        {"renumbered twice by a program of the previous layout", Rinumerati, 0, false, Precedente, 0, 2},
        // The log of numbers older programs kept: nothing follows it any more.
        {"log of numbers deleted, renumbered", Rinumerati, 0, false, Numeri},
        {"log of numbers deleted, renumbered twice", Rinumerati, 0, false, Numeri, 0, 2},
    };
    // A renumbering by a program of the previous layout: its notes, of 32
    // bytes (size and last change found, size and last change left), in its
    // own log; this one left as it was.
    const QString logPrecedente = p.archivio() + QStringLiteral(".scritture");
    const auto rinumeraPrecedente = [&](int r, int v) {
        const QString log = LogScritture(p.archivio());
        const QByteArray tenuto = ReadBytes(log);
        const StatoFile trovato = StatoDi(p.archivio());
        const int esito = aRinumera(r, v);
        WriteBytes(log, tenuto);
        QByteArray nota(32, '\0');
        for (const auto &[da, s] : {std::pair{0, trovato}, std::pair{16, StatoDi(p.archivio())}}) {
            qToLittleEndian<qint64>(s.dimensione, nota.data() + da);
            qToLittleEndian<qint64>(s.modificato, nota.data() + da + 8);
        }
        QFile f(logPrecedente);
        return esito == 0 && f.open(QIODevice::Append) && f.write(nota) == 32 ? 0 : 1;
    };
    for (const Caso &c : casi) {
        if (c.dopo == 2 && !p.altroAnno)
            continue;
        const std::string nome = p.il.toStdString() + ": " + c.nome;
        for (const QString &f : {p.archivio(), p.archivio() + QStringLiteral(".numeri"), logPrecedente,
                                 LogScritture(p.archivio())})
            QFile::remove(f);
        SetTempiInSecondi(c.alSecondo ? kUnSecondo : 0);
        p.archivia(n({1, 2, 7, 4, 5}));
        // B has read the numbers before anything happens.
        p.form->cmdNuovoClick();
        // What is stored before B's last Salva and Nuovo, and what a
        // workstation just started proposes.
        QStringList prima = n({1, 2, 7, 4, 5, 6});
        int fresco = 8;
        if (c.storia == StessaLunghezza) {
            ASSERT_TRUE(bNuovoSalva()) << nome;
            ASSERT_TRUE(CopiaConData(p.archivio(), copia)) << nome;
            ASSERT_EQ(aRinumera(3, 3), 0) << nome;
            p.form->cmdNuovoClick();
            ASSERT_EQ(p.numero->text(), p.testo(7)) << nome;
            ASSERT_TRUE(CopiaConData(copia, p.archivio())) << nome;
        } else if (c.storia == Rimessa) {
            ASSERT_TRUE(CopiaConData(p.archivio(), copia)) << nome;
            ASSERT_EQ(aRinumera(3, 3), 0) << nome;
            ASSERT_TRUE(bNuovoSalva()) << nome;
            ASSERT_EQ(p.numeri(), n({1, 2, 3, 4, 5, 6})) << nome;
            ASSERT_TRUE(CopiaConData(copia, p.archivio())) << nome;
            ASSERT_EQ(aNuovo(6), 0) << nome;
        } else if (c.storia == InPosto) {
            ASSERT_TRUE(CopiaConData(p.archivio(), copia)) << nome;
            ASSERT_EQ(aRinumera(3, 3), 0) << nome;
            ASSERT_TRUE(bNuovoSalva()) << nome;
            const qint64 scheda = QFileInfo(p.archivio()).size() / 6;
            QFile da(copia), a(p.archivio());
            ASSERT_TRUE(da.open(QIODevice::ReadOnly) && da.seek(2 * scheda)) << nome;
            const QByteArray vecchia = da.read(scheda);
            ASSERT_TRUE(a.open(QIODevice::ReadWrite) && a.seek(2 * scheda) && a.write(vecchia) == scheda) << nome;
        } else if (c.storia == StessoTempo) {
            ASSERT_TRUE(CopiaConData(p.archivio(), copia)) << nome;
            ASSERT_EQ(aRinumera(3, 3), 0) << nome;
            ASSERT_TRUE(bNuovoSalva()) << nome;
            const QByteArray file = QFile::encodeName(p.archivio());
            struct stat st {};
            ASSERT_EQ(stat(file.constData(), &st), 0) << nome;
            // Record 3 of the copy is numbered 7.
            const qint64 scheda = QFileInfo(p.archivio()).size() / 6;
            const QByteArray sette = ReadBytes(copia).mid(2 * scheda, scheda);
            QFile a(p.archivio());
            ASSERT_TRUE(a.open(QIODevice::ReadWrite) && a.seek(scheda) && a.write(sette) == scheda) << nome;
            a.close();
            const struct timespec tempi[2] = {{0, UTIME_OMIT}, st.st_mtim};
            ASSERT_EQ(utimensat(AT_FDCWD, file.constData(), tempi, 0), 0) << nome;
            ASSERT_EQ(StatoDi(p.archivio()).modificato, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec)
                << nome;
            prima = n({1, 7, 3, 4, 5, 6});
        } else {
            ASSERT_EQ(aRinumera(3, 3), 0) << nome;
            ASSERT_TRUE(bNuovoSalva()) << nome;
            const QString log = LogScritture(p.archivio());
            if (c.log == Tagliato)
                ASSERT_TRUE(QFile::resize(log, QFileInfo(log).size() - c.taglio)) << nome;
            else if (c.log == Perso)
                QFile::remove(log);
            else if (c.log == Numeri)
                QFile::remove(p.archivio() + QStringLiteral(".numeri"));
            else if (c.log == AltroFormato)
                LogDiAltroFormato(log);
            const auto rinumera = c.log == Precedente ? std::function<int(int, int)>(rinumeraPrecedente)
                                                      : std::function<int(int, int)>(aRinumera);
            ASSERT_EQ(rinumera(2, 7), 0) << nome;
            prima = n({1, 7, 3, 4, 5, 6});
            if (c.rinumerati == 2) {
                ASSERT_EQ(rinumera(4, 8), 0) << nome;
                prima = n({1, 7, 3, 8, 5, 6});
                fresco = 9;
            }
            if (c.log == AltroFormatoAltraScheda || c.log == NomeVecchioAltraScheda) {
                QByteArray b = ReadBytes(log);
                qToLittleEndian<qint64>(1, b.data() + b.size() - kNotaLog);
                QFile::remove(log);
                if (c.log == AltroFormatoAltraScheda)
                    WriteBytes(log, QByteArray("Trivanta note 40") + b.mid(16));
                else
                    WriteBytes(logPrecedente, b);
            }
        }
        ASSERT_EQ(p.numeri(), prima) << nome;
        if (c.dopo == 1)
            p.riapri();
        else if (c.dopo == 2)
            p.altroAnno();
        // Salva with 7 asks, and No stores nothing (B as it stands, in a child).
        EXPECT_EQ(RunInChild([&] {
                      p.form->lblPosizione->clear();
                      p.compila(p.testo(7));
                      ui.clear();
                      ui.messageAnswers = {mrNo};
                      p.form->cmdSalvaClick();
                      const bool chiesto =
                          ui.texts(QStringLiteral("confirmation"))
                          == QStringList{DomandaNumero(p.un, p.il, p.testo(7), p.anno, p.testo(fresco))};
                      return chiesto && p.numeri() == prima ? 0 : 1;
                  }),
                  0)
            << nome;
        p.form->cmdNuovoClick();
        EXPECT_EQ(p.numero->text(), p.testo(fresco)) << nome;
        p.compila(p.numero->text());
        EXPECT_TRUE(salva()) << nome;
        EXPECT_EQ(p.numeri(), prima + QStringList{p.testo(fresco)}) << nome;
    }
    QFile::remove(copia);
}
