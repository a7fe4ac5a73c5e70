#pragma once
// A yearly numbering seen by two workstations while a copy of the archive is
// put back, as a backup made by copying the program's folder is: this process
// is workstation B, with its form; workstation A is a child process.
#include "support/NumeroPreso.h"
#include "platform/FileIo.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <functional>
#include <string>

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
    const auto salva = [&] {
        ui.clear();
        p.form->cmdSalvaClick();
        return ui.shown.size() == 1 && ui.texts(QStringLiteral("information")).size() == 1;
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
        Rinumerati,      // a log lost or cut, then records renumbered elsewhere
        InPosto,         // record 3 given its old number back by a program that notes nothing
    };
    // Whole-second times, the second long enough for every write of a case to
    // fall in one, as writes a moment apart do on such a disk.
    constexpr qint64 kUnSecondo = qint64(1) << 30;
    struct Caso {
        const char *nome;
        Storia storia;
        int dopo = 0;            // 0 nothing, 1 the form opened again, 2 another year and back
        bool alSecondo = false;  // whole-second times
        const char *log = "";    // Rinumerati: the log lost, or cut when taglio > 0
        int taglio = 0;          // its bytes cut
        int rinumerati = 1;      // Rinumerati: 2 -> 7, and with 2 also 4 -> 8
    } casi[] = {
        {"put back, then a new one elsewhere", Rimessa},
        {"as long, same last record", StessaLunghezza},
        {"put back, form opened again", Rimessa, 1},
        {"put back, another year and back", Rimessa, 2},
        {"as long, same last record, whole seconds", StessaLunghezza, 0, true},
        {"renumbered in place unnoted, whole seconds", InPosto, 0, true},
        {"log of writes deleted, renumbered", Rinumerati, 0, false, ".scritture"},
        {"log of writes deleted, renumbered twice", Rinumerati, 0, false, ".scritture", 0, 2},
        {"log of writes cut, renumbered twice", Rinumerati, 0, false, ".scritture", 12, 2},
        // The log of numbers older programs kept: nothing follows it any more.
        {"log of numbers deleted, renumbered", Rinumerati, 0, false, ".numeri"},
        {"log of numbers deleted, renumbered twice", Rinumerati, 0, false, ".numeri", 0, 2},
    };
    for (const Caso &c : casi) {
        if (c.dopo == 2 && !p.altroAnno)
            continue;
        const std::string nome = p.il.toStdString() + ": " + c.nome;
        for (const QString &f : {QString(), QStringLiteral(".numeri"), QStringLiteral(".scritture")})
            QFile::remove(p.archivio() + f);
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
        } else {
            ASSERT_EQ(aRinumera(3, 3), 0) << nome;
            ASSERT_TRUE(bNuovoSalva()) << nome;
            const QString log = p.archivio() + QString::fromLatin1(c.log);
            if (c.taglio > 0)
                ASSERT_TRUE(QFile::resize(log, QFileInfo(log).size() - c.taglio)) << nome;
            else
                QFile::remove(log);
            ASSERT_EQ(aRinumera(2, 7), 0) << nome;
            prima = n({1, 7, 3, 4, 5, 6});
            if (c.rinumerati == 2) {
                ASSERT_EQ(aRinumera(4, 8), 0) << nome;
                prima = n({1, 7, 3, 8, 5, 6});
                fresco = 9;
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
