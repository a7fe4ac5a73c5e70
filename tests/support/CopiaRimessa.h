#pragma once
// A yearly numbering seen by two workstations while a copy of the archive is
// put back, as a backup made by copying the program's folder is: this process
// is workstation B, with its form; workstation A is a child process.
#include "support/NumeroPreso.h"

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

// The archive numbered 1, 2, 7, 4, 5; the case's history with a copy put back;
// then B, whatever it read before, asks about 7 at Salva and proposes 8 with
// Nuovo, as a workstation just started does, and stores 8 once.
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
    struct Caso {
        const char *nome;
        bool stessaLunghezza; // the copy as long as the archive, with the same last record
        int dopo;             // 0 nothing, 1 the form opened again, 2 another year and back
    } casi[] = {
        {"put back, then a new one elsewhere", false, 0},
        {"as long, same last record", true, 0},
        {"put back, form opened again", false, 1},
        {"put back, another year and back", false, 2},
    };
    for (const Caso &c : casi) {
        if (c.dopo == 2 && !p.altroAnno)
            continue;
        const std::string nome = p.il.toStdString() + ": " + c.nome;
        for (const QString &f : {QString(), QStringLiteral(".numeri"), QStringLiteral(".scritture")})
            QFile::remove(p.archivio() + f);
        p.archivia(n({1, 2, 7, 4, 5}));
        // B has read the numbers before anything happens.
        p.form->cmdNuovoClick();
        if (c.stessaLunghezza) {
            ASSERT_TRUE(bNuovoSalva()) << nome;
            ASSERT_TRUE(CopiaConData(p.archivio(), copia)) << nome;
            ASSERT_EQ(aRinumera(3, 3), 0) << nome;
            p.form->cmdNuovoClick();
            ASSERT_EQ(p.numero->text(), p.testo(7)) << nome;
            ASSERT_TRUE(CopiaConData(copia, p.archivio())) << nome;
        } else {
            ASSERT_TRUE(CopiaConData(p.archivio(), copia)) << nome;
            ASSERT_EQ(aRinumera(3, 3), 0) << nome;
            ASSERT_TRUE(bNuovoSalva()) << nome;
            ASSERT_EQ(p.numeri(), n({1, 2, 3, 4, 5, 6})) << nome;
            ASSERT_TRUE(CopiaConData(copia, p.archivio())) << nome;
            ASSERT_EQ(aNuovo(6), 0) << nome;
        }
        ASSERT_EQ(p.numeri(), n({1, 2, 7, 4, 5, 6})) << nome;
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
                      const bool chiesto = ui.texts(QStringLiteral("confirmation"))
                                           == QStringList{DomandaNumero(p.un, p.il, p.testo(7), p.anno, p.testo(8))};
                      return chiesto && p.numeri().size() == 6 ? 0 : 1;
                  }),
                  0)
            << nome;
        p.form->cmdNuovoClick();
        EXPECT_EQ(p.numero->text(), p.testo(8)) << nome;
        p.compila(p.numero->text());
        EXPECT_TRUE(salva()) << nome;
        EXPECT_EQ(p.numeri(), n({1, 2, 7, 4, 5, 6, 8})) << nome;
    }
    QFile::remove(copia);
}
