#pragma once
// A register card saved through its form with a number another record of its
// year may already have.
#include "common/forms/Registro.h"
#include "common/forms/RegistroForm.h"
#include "platform/system/FileIo.h"
#include "support/ScriptedUi.h"
#include "support/TestEnv.h"

#include <QStringList>
#include <QThread>
#include <functional>
#include <map>
#include <vector>
#include <gtest/gtest.h>

// How many numbers the list holds more than once.
inline int NumeriRipetuti(const QStringList &numeri)
{
    std::map<QString, int> volte;
    for (const QString &n : numeri)
        ++volte[n];
    int ripetuti = 0;
    for (const auto &[numero, n] : volte)
        ripetuti += n > 1;
    return ripetuti;
}

// One save through a form: whether it was confirmed, and how many questions it asked.
struct Salvataggio {
    bool confermato;
    int domande;
};

// Two workstations at once, each a child process saving n records through its
// form with salva (Nuovo, the card filled in, Salva), on an archive written
// slowly, each save pausing before it holds the archive. The questions each asked. A save neither confirmed nor asked about,
// or n saves not reached in 10 n tries, fails the test.
inline std::vector<int> DuePostazioniSalvano(int n, const QString &cartella, const std::function<Salvataggio()> &salva)
{
    SetWriteLatency(300);
    std::vector<qint64> figli;
    for (int p = 0; p < 2; ++p)
        figli.push_back(StartChild([&, p] {
            int domande = 0, confermati = 0;
            for (int tentativi = 0; confermati < n; ++tentativi) {
                if (tentativi == 10 * n)
                    return 3; // a number proposed again and again
                // A pause before the archive is held: the other workstation
                // meanwhile proposes, or stores, the same number.
                Registro::SetPrimaDiTenere([] { QThread::msleep(20); });
                const Salvataggio s = salva();
                domande += s.domande;
                if (s.confermato)
                    ++confermati;
                else if (s.domande == 0)
                    return 2; // neither stored nor asked
            }
            WriteBytes(cartella + QStringLiteral("/domande%1").arg(p), QByteArray::number(domande));
            return 0;
        }));
    SetWriteLatency(0);
    std::vector<int> domande;
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(WaitChild(figli[size_t(p)]), 0) << "workstation " << p;
        domande.push_back(ReadBytes(cartella + QStringLiteral("/domande%1").arg(p)).toInt());
    }
    return domande;
}

// Shows stored record n of a register as the user reaches it, with the arrows.
inline bool MostraConFrecce(TRegistroForm *f, int n)
{
    f->cmdPrimoClick();
    for (int i = 1; i < n; ++i)
        f->cmdAvantiClick();
    return f->lblPosizione->text() == QString::number(n);
}

struct CasoNumero {
    int scheda;          // 0: a new card, else the stored one changed
    const char *numero;  // typed
    int risposta;        // to the question, when there is one
    const char *libero;  // named by the question; nullptr: no question
    const char *campo;   // in the number field afterwards
    QStringList numeri;  // stored afterwards
};

// The question about a number taken: un "un contratto", il "il contratto".
inline QString DomandaNumero(const QString &un, const QString &il, const QString &numero, const QString &anno,
                             const QString &libero)
{
    return QStringLiteral("Attenzione: in archivio c'è già %1 numero %2 dell'anno %3.\n\r\n\r"
                          "Il primo numero libero è %4. Salvare comunque %5 con il numero %2?")
        .arg(un, numero, anno, libero, il);
}

// Shows the case's card, fills it with its number (compila), presses Salva
// answering the question as the case says, and checks the number field, what
// is stored (numeri reads it) and the question, named by nome.
inline void SalvaCasoNumero(TRegistroForm *f, const CasoNumero &c, ScriptedUi &ui, QLineEdit *campo,
                            const std::function<void(const QString &)> &compila,
                            const std::function<QStringList()> &numeri, const QString &un, const QString &il,
                            const std::string &nome)
{
    if (c.scheda > 0) {
        ASSERT_TRUE(MostraConFrecce(f, c.scheda)) << nome;
    } else {
        f->lblPosizione->clear();
    }
    compila(QString::fromLatin1(c.numero));
    ui.clear();
    ui.messageAnswers = {c.risposta};
    f->cmdSalvaClick();
    EXPECT_EQ(numeri(), c.numeri) << nome;
    EXPECT_EQ(campo->text(), QString::fromLatin1(c.campo)) << nome;
    const QStringList domande = ui.texts(QStringLiteral("confirmation"));
    if (!c.libero) {
        EXPECT_TRUE(domande.isEmpty()) << nome;
        return;
    }
    ASSERT_EQ(domande, QStringList{DomandaNumero(un, il, QString::fromLatin1(c.numero), QStringLiteral("2024"),
                                                 QString::fromLatin1(c.libero))})
        << nome;
    EXPECT_EQ(ui.shown.front().buttons, mbYes | mbNo | mbDefaultNo) << nome;
    EXPECT_EQ(ui.texts(QStringLiteral("information")).isEmpty(), c.risposta == mrNo) << nome;
    EXPECT_EQ(f->lblPosizione->text().isEmpty(), c.scheda == 0 && c.risposta == mrNo) << nome;
}
