// An invoice, new or renumbered, never takes without a question a number
// that another invoice of its year has, also when two workstations save at once.
#include "common/storage/Archive.h"
#include "common/storage/Scritture.h"
#include "common/forms/Registro.h"
#include "invoices/NumeroFattura.h"
#include "platform/system/FileIo.h"
#include "FatturaCompilata.h"
#include "FormFattura.h"
#include "support/CopiaRimessa.h"
#include "support/NumeroPreso.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSet>
#include <QThread>
#include <QtEndian>
#include <cstdio>
#include <functional>
#include <set>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

class NumeroFatturaTest : public FormFatturaTest {};

TRecFattura fattura(const char *numero, const char *data)
{
    TRecFattura r;
    r.Numero = QString::fromLatin1(numero);
    r.Data = QString::fromLatin1(data);
    return r;
}

// The exit code of a child, or -1 once it has taken more than ms: it is ended
// then, so that a wait that lost its bound fails the test at once.
int FiglioEntro(qint64 figlio, int ms) { return WaitChildWithin(figlio, ms); }

// The numbers stored, in record order.
QStringList Numeri()
{
    QStringList numeri;
    for (const TRecFattura &r : Archive<TRecFattura>(ArchivioFatture()).ReadAll())
        numeri << r.Numero.get();
    return numeri;
}

// A new invoice filled in, with the number given and the date Nuovo proposed.
void CompilaNuova(TfrmFattureXML *f, const QString &numero)
{
    const QString data = f->txtData->text();
    CompilaFattura(f);
    f->lblPosizione->clear();
    f->txtNumero->setText(numero);
    f->txtData->setText(data);
}

QString Domanda(const QString &numero, const QString &anno, const QString &libero)
{
    return QStringLiteral("Attenzione: in archivio c'è già una fattura numero %1 dell'anno %2.\n\r\n\r"
                          "Il primo numero libero è %3. Salvare comunque la fattura con il numero %1?")
        .arg(numero, anno, libero);
}

} // namespace

TEST_F(NumeroFatturaTest, ANumberTakenInTheYearIsAskedAboutAndNoStoresNothing)
{
    const Archive<TRecFattura> a(ArchivioFatture());
    for (const auto &[numero, data] : {std::pair{"00003", "10/01/2024"}, {"00004", "11/01/2024"},
                                       {"00006", "12/01/2024"}, {"00005", "02/01/2025"}})
        a.Append(fattura(numero, data));
    struct Caso {
        const char *numero, *data;
        int risposta;          // to the question, when there is one
        bool domanda;
        const char *libero;    // the number named and, after No, in the field
        int schede;            // stored afterwards
    } casi[] = {
        {"00003", "05/03/2024", mrNo, true, "00005", 4},
        {"4", "05/03/2024", mrNo, true, "00005", 4},      // "4" is 00004
        {"00006", "05/03/2024", mrYes, true, "00007", 5}, // the user means it
        {"00005", "05/03/2024", mrNo, false, "", 6},       // 00005 is of 2025 only
    };
    for (const auto &c : casi) {
        CompilaFattura(f());
        f()->lblPosizione->clear();
        f()->txtNumero->setText(QString::fromLatin1(c.numero));
        f()->txtData->setText(QString::fromLatin1(c.data));
        ui().clear();
        if (c.domanda)
            ui().messageAnswers.push_back(c.risposta);
        const bool salvata = f()->Archivio().Salva();
        EXPECT_EQ(a.Count(), c.schede) << c.numero;
        const QStringList domande = ui().texts(QStringLiteral("confirmation"));
        if (!c.domanda) {
            EXPECT_TRUE(salvata);
            EXPECT_TRUE(domande.isEmpty()) << c.numero;
            continue;
        }
        ASSERT_EQ(domande.size(), 1) << c.numero;
        EXPECT_EQ(domande[0], QStringLiteral("Attenzione: in archivio c'è già una fattura numero %1 dell'anno 2024.\n\r\n\r"
                                             "Il primo numero libero è %2. Salvare comunque la fattura con il numero %1?")
                                  .arg(QString::fromLatin1(c.numero), QString::fromLatin1(c.libero)));
        for (const ShownItem &m : ui().shown)
            if (m.kind == QStringLiteral("confirmation")) {
                EXPECT_EQ(m.buttons, mbYes | mbNo | mbDefaultNo) << c.numero;
            }
        EXPECT_EQ(salvata, c.risposta == mrYes) << c.numero;
        if (c.risposta == mrNo) {
            // The number typed stays: it changes only when the user changes it.
            EXPECT_EQ(f()->txtNumero->text(), QString::fromLatin1(c.numero));
            EXPECT_TRUE(f()->lblPosizione->text().isEmpty());
        } else {
            EXPECT_EQ(f()->lblPosizione->text(), QString::number(c.schede));
        }
    }
}

TEST_F(NumeroFatturaTest, TwoWorkstationsSavingTheSameNumbersStoreEachOnce)
{
    // Both propose the numbers 1 to 30 at once; each reads the numbers without
    // holding the archive and, held, what the other appended since, so every
    // number is stored once.
    constexpr int kNumeri = 30;
    const Archive<TRecFattura> a(ArchivioFatture());
    SetWriteLatency(300);
    std::vector<qint64> figli;
    for (int p = 0; p < 2; ++p)
        figli.push_back(StartChild([&] {
            for (int i = 1; i <= kNumeri; ++i) {
                const TRecFattura r = fattura(QByteArray::number(i).constData(), "01/02/2026");
                NumeriDocumenti numeri(NumerazioneFatture());
                if (!numeri.Leggi(Attesa::DelBlocco()))
                    return 1;
                a.Append(r, [&] {
                    numeri.Aggiorna();
                    return !numeri.Usato(QStringLiteral("2026"), r.Numero);
                });
            }
            return 0;
        }));
    SetWriteLatency(0);
    for (const qint64 figlio : figli)
        ASSERT_EQ(WaitChild(figlio), 0);
    std::multiset<QString> numeri;
    for (const TRecFattura &r : a.ReadAll())
        numeri.insert(r.Numero.get());
    EXPECT_EQ(numeri.size(), std::size_t(kNumeri));
    for (int i = 1; i <= kNumeri; ++i)
        EXPECT_EQ(numeri.count(QString::number(i)), 1u) << i;
}

TEST_F(NumeroFatturaTest, TwoWorkstationsPressingNewAndSavingOnTheFormStoreEveryNumberOnce)
{
    // Each presses Nuovo and saves the proposed number through the form; a
    // question is answered No (its default) and the invoice begun again. Every
    // save the form confirmed is stored, and no number twice.
    constexpr int kFatture = 20;
    const std::vector<int> domande = DuePostazioniSalvano(kFatture, m_dir->path(), [&] {
        f()->cmdNuovoClick();
        CompilaNuova(f(), f()->txtNumero->text());
        ui().clear();
        const bool salvata = f()->Archivio().Salva();
        return Salvataggio{salvata, int(ui().texts(QStringLiteral("confirmation")).size())};
    });
    const int doppi = NumeriRipetuti(Numeri());
    EXPECT_EQ(doppi, 0);
    EXPECT_EQ(Numeri().size(), 2 * kFatture);
    std::printf("[ figures ] %d invoices confirmed, %d stored, numbers stored twice %d, questions %d + %d\n",
                2 * kFatture, int(Numeri().size()), doppi, domande[0], domande[1]);
}

TEST_F(NumeroFatturaTest, AStoredInvoiceGivenATakenNumberIsAskedAbout)
{
    const Archive<TRecFattura> a(ArchivioFatture());
    for (const auto &[numero, data] : {std::pair{"00001", "10/01/2024"}, {"00002", "11/01/2024"},
                                       {"00003", "12/01/2024"}, {"00001", "02/01/2025"}})
        a.Append(fattura(numero, data));
    // Each case changes invoice 2 (or 3) as loaded from the archive, in turn.
    struct Caso {
        int scheda;
        const char *numero, *data;
        int risposta;          // to the question, when there is one
        const char *domanda;   // the year named, or nullptr for no question
        const char *libero;
        const char *numeri[4]; // stored afterwards
    } casi[] = {
        {2, "1", "11/01/2024", mrNo, "2024", "00004", {"00001", "00002", "00003", "00001"}},
        {2, "00001", "11/01/2025", mrNo, "2025", "00002", {"00001", "00002", "00003", "00001"}},
        {2, "2", "11/01/2024", mrNo, nullptr, "", {"00001", "2", "00003", "00001"}},
        {2, "00009", "11/01/2024", mrNo, nullptr, "", {"00001", "00009", "00003", "00001"}},
        {2, "00003", "11/01/2024", mrYes, "2024", "00004", {"00001", "00003", "00003", "00001"}},
        // A number kept is not asked about, though another invoice has it too.
        {3, "3", "13/01/2024", mrNo, nullptr, "", {"00001", "00003", "3", "00001"}},
    };
    for (const auto &c : casi) {
        ASSERT_TRUE(f()->Archivio().Carica(c.scheda));
        f()->txtNumero->setText(QString::fromLatin1(c.numero));
        f()->txtData->setText(QString::fromLatin1(c.data));
        ui().clear();
        if (c.domanda)
            ui().messageAnswers.push_back(c.risposta);
        const bool salvata = f()->Archivio().Salva();
        QStringList attesi;
        for (const char *n : c.numeri)
            attesi << QString::fromLatin1(n);
        EXPECT_EQ(Numeri(), attesi) << c.numero;
        EXPECT_EQ(f()->lblPosizione->text(), QString::number(c.scheda));
        const QStringList domande = ui().texts(QStringLiteral("confirmation"));
        if (!c.domanda) {
            EXPECT_TRUE(salvata) << c.numero;
            EXPECT_TRUE(domande.isEmpty()) << c.numero;
            continue;
        }
        ASSERT_EQ(domande.size(), 1) << c.numero;
        EXPECT_EQ(domande[0], Domanda(QString::fromLatin1(c.numero), QString::fromLatin1(c.domanda),
                                      QString::fromLatin1(c.libero)));
        EXPECT_EQ(ui().shown.front().buttons, mbYes | mbNo | mbDefaultNo);
        EXPECT_EQ(salvata, c.risposta == mrYes) << c.numero;
        if (c.risposta == mrNo) {
            // The field shows the invoice's own number again.
            EXPECT_EQ(f()->txtNumero->text(), attesi[c.scheda - 1]);
            EXPECT_TRUE(ui().texts(QStringLiteral("information")).isEmpty());
        } else {
            EXPECT_EQ(ui().texts(QStringLiteral("information")),
                      QStringList{QStringLiteral(
                          "Le modifiche apportate alla scheda corrente sono state salvate in archivio.")});
        }
    }
}

TEST_F(NumeroFatturaTest, NoLeavesTheInvoiceAsStoredAndNewProposesAFreeNumber)
{
    // Invoice 00002 given 1, No: the field shows 00002 again, and Salva
    // stores it unchanged; no number is left out or taken twice.
    const QString anno = QString::number(QDate::currentDate().year());
    const QString data = QStringLiteral("10/01/") + anno;
    const Archive<TRecFattura> a(ArchivioFatture());
    for (const char *numero : {"00001", "00002", "00003"})
        a.Append(fattura(numero, data.toLatin1().constData()));
    ASSERT_TRUE(f()->Archivio().Carica(2));
    f()->txtNumero->setText(QStringLiteral("1"));
    ui().clear();
    EXPECT_FALSE(f()->Archivio().Salva());
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")),
              QStringList{Domanda(QStringLiteral("1"), anno, QStringLiteral("00004"))});
    EXPECT_EQ(f()->txtNumero->text(), QStringLiteral("00002"));
    ui().clear();
    EXPECT_TRUE(f()->Archivio().Salva());
    EXPECT_TRUE(ui().texts(QStringLiteral("confirmation")).isEmpty());
    EXPECT_EQ(Numeri(), (QStringList{"00001", "00002", "00003"}));

    // Nuovo: the start plus the invoices stored when no invoice of this year
    // has it, else the first free number after it.
    const QString annoPrima = QString::number(QDate::currentDate().year() - 1);
    struct Caso {
        std::vector<std::pair<const char *, bool>> schede; // number, of this year
        const char *nuovo;
    } casi[] = {
        {{{"00001", true}, {"00002", true}, {"00003", true}}, "00004"},
        {{{"00001", true}, {"00002", true}, {"00004", true}}, "00005"},
        {{{"00001", true}, {"00004", true}, {"00005", true}, {"00007", true}}, "00006"},
        {{{"00001", true}, {"00002", true}, {"00004", false}}, "00004"},
    };
    for (const Caso &c : casi) {
        QFile::remove(a.Path());
        for (const auto &[numero, questo] : c.schede)
            a.Append(fattura(numero, ((questo ? QStringLiteral("10/01/") + anno : QStringLiteral("10/01/") + annoPrima))
                                         .toLatin1()
                                         .constData()));
        ui().clear();
        f()->cmdNuovoClick();
        EXPECT_EQ(f()->txtNumero->text(), QString::fromLatin1(c.nuovo));
        EXPECT_TRUE(ui().shown.empty());
        EXPECT_EQ(Numeri().size(), int(c.schede.size()));
    }
}

TEST_F(NumeroFatturaTest, ANumberTakenElsewhereAfterTheReadingIsAskedAbout)
{
    // The other workstation stores invoice 00007 through its form after this
    // one has read the numbers, or just before this one holds the archive to
    // write: the question comes all the same, for a new invoice and for a
    // renumbered one, whether the other appended 00007 or renumbered a stored
    // invoice to it.
    struct Caso {
        int scheda;       // saved here: 0 new, else renumbered
        int altrove;      // saved there: 0 new, else renumbered
        int schede;       // stored afterwards
        bool primaDiTenere; // there, between the check's reading and the write
    } casi[] = {{0, 0, 4, false}, {0, 3, 3, false}, {1, 0, 4, false}, {1, 3, 3, false},
                {0, 0, 4, true},  {0, 3, 3, true},  {1, 0, 4, true},  {1, 3, 3, true}};
    const Archive<TRecFattura> a(ArchivioFatture());
    SetLockWait(1000);
    for (const auto &c : casi) {
        QFile::remove(a.Path());
        for (const char *numero : {"00001", "00002", "00003"})
            a.Append(fattura(numero, "10/01/2024"));
        const auto prepara = [&](int scheda) {
            if (scheda > 0) {
                f()->Archivio().Carica(scheda);
            } else {
                CompilaFattura(f());
                f()->lblPosizione->clear();
            }
            f()->txtNumero->setText(QStringLiteral("00007"));
            f()->txtData->setText(QStringLiteral("05/03/2024"));
        };
        int figlio = -2;
        const auto altrove = [&] {
            figlio = FiglioEntro(StartChild([&] {
                                     prepara(c.altrove);
                                     ui().clear();
                                     const bool salvata = f()->Archivio().Salva();
                                     return salvata && ui().texts(QStringLiteral("confirmation")).isEmpty() ? 0 : 1;
                                 }),
                                 60000);
        };
        if (c.primaDiTenere)
            Registro::SetPrimaDiTenere(altrove);
        else
            NumeriDocumenti::SetDopoLettura(altrove);
        prepara(c.scheda);
        ui().clear();
        ui().messageAnswers.push_back(mrNo);
        EXPECT_FALSE(f()->Archivio().Salva()) << c.scheda << c.altrove;
        NumeriDocumenti::SetDopoLettura({});
        Registro::SetPrimaDiTenere({});
        EXPECT_EQ(figlio, 0) << c.scheda << c.altrove << c.primaDiTenere;
        EXPECT_EQ(ui().texts(QStringLiteral("confirmation")),
                  QStringList{Domanda(QStringLiteral("00007"), QStringLiteral("2024"), QStringLiteral("00008"))})
            << c.scheda << c.altrove << c.primaDiTenere;
        const QStringList numeri = Numeri();
        EXPECT_EQ(numeri.size(), c.schede) << c.scheda << c.altrove << c.primaDiTenere;
        EXPECT_EQ(numeri.count(QStringLiteral("00007")), 1) << c.scheda << c.altrove << c.primaDiTenere;
    }
}

TEST_F(NumeroFatturaTest, AnotherWorkstationSavesWhileTheNumbersAreRead)
{
    // A slow shared folder: reading the invoices takes two seconds, far longer
    // than the other workstation waits for the archive; the archive is held
    // only for moments of it, so both invoices are stored.
    constexpr int kSchede = 100;
    const Archive<TRecFattura> a(ArchivioFatture());
    for (int i = 1; i <= kSchede; ++i)
        a.Append(fattura(QByteArray::number(i).constData(), "10/01/2024"));
    const QString pronto = path(QStringLiteral("lettura"));
    SetReadRate(qint64(kSchede) * qint64(sizeof(TRecFattura)) / 2);
    const auto salva = [&](const QString &numero) {
        CompilaFattura(f());
        f()->lblPosizione->clear();
        f()->txtNumero->setText(numero);
        ui().clear();
        return f()->Archivio().Salva() && ui().texts(QStringLiteral("confirmation")).isEmpty();
    };
    // Once this one is reading, the other saves, waiting for the archive 0.6 s at most.
    const qint64 altrove = StartChild([&] {
        QElapsedTimer attesa;
        attesa.start();
        while (!QFile::exists(pronto) && attesa.elapsed() < 10000)
            QThread::msleep(5);
        SetLockWait(600);
        return salva(QStringLiteral("00500")) ? 0 : 1;
    });
    // The longest time the archive is held, seen from a third process.
    const QString tenuto = path(QStringLiteral("tenuto")), fine = path(QStringLiteral("fine"));
    const qint64 sonda = StartChild([&] {
        QElapsedTimer t;
        qint64 piuLungo = 0;
        bool preso = false;
        while (!QFile::exists(fine)) {
            const bool occupato = [&] {
                RandomAccessFile f(a.Path());
                return f.Open() && f.TryLock() == RandomAccessFile::LockResult::Busy;
            }();
            if (occupato && !preso)
                t.start();
            if (occupato)
                piuLungo = std::max(piuLungo, t.elapsed());
            preso = occupato;
            if (!occupato)
                QThread::usleep(500);
        }
        WriteBytes(tenuto, QByteArray::number(piuLungo));
        return 0;
    });
    NumeriDocumenti::SetPrimaDiLeggere([&] { WriteBytes(pronto, "1"); });
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_TRUE(salva(QStringLiteral("00400")));
    const qint64 durata = tempo.elapsed();
    EXPECT_EQ(FiglioEntro(altrove, 60000), 0);
    SetReadRate(0);
    WriteBytes(fine, "1");
    EXPECT_EQ(FiglioEntro(sonda, 60000), 0);
    EXPECT_GT(durata, 1800);
    EXPECT_LT(ReadBytes(tenuto).toInt(), 500);
    const QStringList numeri = Numeri();
    ASSERT_EQ(numeri.size(), kSchede + 2);
    EXPECT_EQ((QSet<QString>{numeri[kSchede], numeri[kSchede + 1]}),
              (QSet<QString>{QStringLiteral("00400"), QStringLiteral("00500")}));
}

TEST_F(NumeroFatturaTest, KeptNumbersReadWhatChangedOrEverythingWhenTheLogCannotBeTrusted)
{
    // The numbers read once, then another workstation's change and a second
    // reading: only the records the log of writes names are read, unless the
    // archive or the log can no longer be trusted; a change of invoice 5 to
    // 00077 by other means, in place, shows whether everything was read again.
    constexpr int kSchede = 40;
    constexpr qint64 kScheda = sizeof(TRecFattura);
    const Archive<TRecFattura> a(ArchivioFatture());
    const QString log = LogScritture(a.Path());
    const NumerazioneDocumento numerazione = NumerazioneFatture();
    const auto rinumera = [&](int n, const char *numero) { a.Overwrite(n, fattura(numero, "10/01/2024")); };
    // Written in place by other means, the archive left with the time of last
    // change it had, as a write within the same tick of the disk's clock.
    const auto nascosto = [&](int n) {
        const QByteArray nome = QFile::encodeName(a.Path());
        struct stat prima {};
        ASSERT_EQ(stat(nome.constData(), &prima), 0);
        const TRecFattura r = fattura("00077", "10/01/2024");
        QFile file(a.Path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek((n - 1) * kScheda)
                    && file.write(reinterpret_cast<const char *>(&r), kScheda) == kScheda);
        file.close();
        const struct timespec tempi[2] = {prima.st_atim, prima.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, nome.constData(), tempi, 0), 0);
    };
    const auto riscrivi = [&](int schede) {
        QFile::remove(a.Path());
        for (int i = 1; i <= schede; ++i)
            a.Append(fattura(QByteArray::number(i + 100).constData(), "10/01/2024"));
        nascosto(5);
    };
    // A note after the last one, found and left as the last one left the
    // archive, naming record n.
    const auto nota = [&](qint64 n) {
        QByteArray b = ReadBytes(log).right(kNotaLog);
        qToLittleEndian<qint64>(n, b.data());
        const int stato = (kNotaLog - 8) / 2;
        b.replace(8, stato, b.mid(8 + stato, stato));
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::Append) && file.write(b) == kNotaLog);
    };
    struct Caso {
        const char *nome;
        std::function<void()> altrove;
        const char *preso, *lasciato; // taken now; no longer taken
        bool tutto;                   // everything read again
        bool alSecondo = false;       // whole-second times
        bool sempre = false;          // every later use reads everything too
    } casi[] = {
        {"nothing", [] {}, "00040", "00041", false},
        {"appended", [&] { a.Append(fattura("00050", "10/01/2024")); }, "00050", "00041", false},
        {"renumbered", [&] { rinumera(3, "00060"); }, "00060", "00003", false},
        {"last renumbered", [&] { rinumera(kSchede, "00061"); }, "00061", "00040", false},
        {"appended and renumbered",
         [&] {
             a.Append(fattura("00050", "10/01/2024"));
             rinumera(kSchede + 1, "00062");
             rinumera(2, "00063");
         },
         "00062", "00002", false},
        {"shorter", [&] { riscrivi(kSchede - 1); }, "00077", "00001", true},
        {"as long, last unnoted", [&] { riscrivi(kSchede); }, "00077", "00001", true},
        {"longer, last unnoted", [&] { riscrivi(kSchede + 3); }, "00077", "00001", true},
        {"log lost",
         [&] {
             QFile::remove(log);
             nascosto(5);
         },
         "00077", "00005", true},
        {"log cut",
         [&] {
             ASSERT_TRUE(QFile::resize(log, QFileInfo(log).size() - 12));
             nascosto(5);
         },
         "00077", "00005", true},
        {"log cut within its header, renumbered: started again",
         [&] {
             ASSERT_TRUE(QFile::resize(log, 5));
             rinumera(5, "00077");
         },
         "00077", "00005", true},
        {"log cut, renumbered",
         [&] {
             ASSERT_TRUE(QFile::resize(log, QFileInfo(log).size() - 12));
             rinumera(5, "00077");
         },
         "00077", "00005", true},
        {"log garbled",
         [&] {
             // The header and the first note kept, the second garbled.
             WriteBytes(log, ReadBytes(log).left(16 + kNotaLog) + QByteArray(kNotaLog, 'x'));
             rinumera(5, "00077");
         },
         "00077", "00005", true},
        {"log names no record",
         [&] {
             nota(kSchede + 5);
             rinumera(5, "00077");
         },
         "00077", "00005", true},
        {"log of another layout",
         [&] {
             rinumera(5, "00077");
             LogDiAltroFormato(log);
         },
         "00077", "00005", true, false, true},
        {"renumbered by a program of the previous layout, noted in its own log",
         [&] {
             const QByteArray tenuto = ReadBytes(log);
             RandomAccessFile f(a.Path());
             ASSERT_TRUE(f.OpenForReading());
             const StatoFile trovato = f.Stato();
             rinumera(5, "00077");
             WriteBytes(log, tenuto);
             QByteArray nota(32, '\0');
             for (const auto &[da, s] : {std::pair{0, trovato}, std::pair{16, f.Stato()}}) {
                 qToLittleEndian<qint64>(s.dimensione, nota.data() + da);
                 qToLittleEndian<qint64>(s.modificato, nota.data() + da + 8);
             }
             WriteBytes(a.Path() + QStringLiteral(".scritture"), nota);
         },
         "00077", "00005", true},
        {"last changed in place, size and time kept", [&] { nascosto(kSchede); }, "00077", "00040", true},
        {"changed in place, size and time kept", [&] { nascosto(5); }, "00077", "00005", true},
        {"whole seconds, renumbered", [&] { rinumera(3, "00060"); }, "00060", "00003", true, true},
        {"whole seconds, in place, unnoted", [&] { nascosto(5); }, "00077", "00005", true, true},
    };
    for (const Caso &c : casi) {
        QFile::remove(a.Path());
        QFile::remove(log);
        QFile::remove(a.Path() + QStringLiteral(".scritture"));
        SetTempiInSecondi(c.alSecondo ? 1 : 0);
        for (int i = 1; i <= kSchede; ++i)
            a.Append(fattura(QByteArray::number(i).constData(), "10/01/2024"));
        NumeriDocumenti numeri(numerazione);
        ASSERT_TRUE(numeri.Leggi(Attesa::DelBlocco())) << c.nome;
        ASSERT_TRUE(numeri.Usato(QStringLiteral("2024"), QStringLiteral("00040"))) << c.nome;
        // A write noted before the reading that follows.
        rinumera(1, "00001");
        ASSERT_TRUE(numeri.Leggi(Attesa::DelBlocco())) << c.nome;
        c.altrove();
        const qint64 prima = BytesRead();
        ASSERT_TRUE(numeri.Leggi(Attesa::DelBlocco())) << c.nome;
        const qint64 letti = BytesRead() - prima;
        EXPECT_TRUE(numeri.Usato(QStringLiteral("2024"), QString::fromLatin1(c.preso))) << c.nome;
        EXPECT_FALSE(numeri.Usato(QStringLiteral("2024"), QString::fromLatin1(c.lasciato))) << c.nome;
        if (c.tutto)
            EXPECT_GE(letti, (kSchede - 1) * kScheda) << c.nome;
        else
            EXPECT_LT(letti, 5 * kScheda) << c.nome;
        // Held, nothing more to read but the last invoice, to see it is the
        // same; everything where the times keep whole seconds or the log is
        // of another layout.
        const qint64 tenuto = BytesRead();
        ASSERT_TRUE(ArchiveFile(a.Path(), int(kScheda)).Tenendo([&] { numeri.Aggiorna(); }, Attesa::DelBlocco()));
        if (c.alSecondo || c.sempre)
            EXPECT_GE(BytesRead() - tenuto, kSchede * kScheda) << c.nome;
        else
            EXPECT_LE(BytesRead() - tenuto, kScheda) << c.nome;
        EXPECT_TRUE(numeri.Usato(QStringLiteral("2024"), QString::fromLatin1(c.preso))) << c.nome;
    }
}

TEST_F(NumeroFatturaTest, LaterNewAndSaveReadOnlyWhatOtherWorkstationsWrote)
{
    // The form reads the 200 invoices once; its later Nuovo and Salva read
    // only what another workstation appended or renumbered since, and still
    // never propose nor store without a question a number taken meanwhile. An
    // archive that got shorter is read again whole.
    constexpr int kSchede = 200;
    constexpr qint64 kScheda = sizeof(TRecFattura);
    // A few invoices and log entries, far from the whole archive.
    constexpr qint64 kPoche = 5 * kScheda;
    const QString anno = QString::number(QDate::currentDate().year());
    const QByteArray data = (QStringLiteral("10/01/") + anno).toLatin1();
    const Archive<TRecFattura> a(ArchivioFatture());
    for (int i = 1; i <= kSchede; ++i)
        a.Append(fattura(QString::number(i).rightJustified(5, u'0').toLatin1().constData(), data.constData()));
    qint64 letti = 0;
    const auto nuovo = [&] {
        ui().clear();
        const qint64 prima = BytesRead();
        f()->cmdNuovoClick();
        letti = BytesRead() - prima;
        EXPECT_TRUE(ui().shown.empty());
        return f()->txtNumero->text();
    };
    // Salva of a new invoice with the number given; true when stored.
    const auto salva = [&](const QString &numero) {
        CompilaNuova(f(), numero);
        ui().clear();
        const qint64 prima = BytesRead();
        const bool salvata = f()->Archivio().Salva();
        letti = BytesRead() - prima;
        return salvata;
    };
    EXPECT_EQ(nuovo(), QStringLiteral("00201"));
    EXPECT_GE(letti, kSchede * kScheda);
    EXPECT_TRUE(salva(QStringLiteral("00201")));
    EXPECT_LT(letti, kPoche);
    EXPECT_EQ(nuovo(), QStringLiteral("00202"));
    EXPECT_LT(letti, kPoche);
    EXPECT_TRUE(salva(QStringLiteral("00202")));
    EXPECT_LT(letti, kPoche);

    // Another workstation stores 00203 and gives invoice 1 the number 00204.
    ASSERT_EQ(RunInChild([&] {
                  f()->cmdNuovoClick();
                  if (!salva(QStringLiteral("00203")) || !f()->Archivio().Carica(1))
                      return 1;
                  f()->txtNumero->setText(QStringLiteral("00204"));
                  ui().clear();
                  return f()->Archivio().Salva() && ui().texts(QStringLiteral("confirmation")).isEmpty() ? 0 : 2;
              }),
              0);
    EXPECT_EQ(nuovo(), QStringLiteral("00205"));
    EXPECT_LT(letti, kPoche);
    ui().messageAnswers.push_back(mrNo);
    EXPECT_FALSE(salva(QStringLiteral("00203")));
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")),
              QStringList{Domanda(QStringLiteral("00203"), anno, QStringLiteral("00205"))});
    EXPECT_LT(letti, kPoche);
    // Invoice 1's old number is free again.
    EXPECT_TRUE(salva(QStringLiteral("1")));
    EXPECT_TRUE(ui().texts(QStringLiteral("confirmation")).isEmpty());
    EXPECT_EQ(a.Count(), kSchede + 4);

    // The archive put back as it was at first: read whole again.
    QFile::remove(a.Path());
    for (int i = 1; i <= kSchede; ++i)
        a.Append(fattura(QString::number(i).rightJustified(5, u'0').toLatin1().constData(), data.constData()));
    EXPECT_EQ(nuovo(), QStringLiteral("00201"));
    EXPECT_GE(letti, kSchede * kScheda);
}

TEST_F(NumeroFatturaTest, ALogOfWritesThatCannotBeWrittenIsSaidOnceAndASaveReadsTheArchiveOnceAtMost)
{
    // The log of writes read-only for this workstation, the archive writable:
    // Nuovo, Salva, Nuovo, Salva store both invoices once, the first Salva
    // names the log, and no Salva reads the archive more than once.
    constexpr int kSchede = 200;
    constexpr qint64 kTutto = kSchede * qint64(sizeof(TRecFattura));
    constexpr qint64 kPoche = 5 * qint64(sizeof(TRecFattura));
    const QString anno = QString::number(QDate::currentDate().year());
    const QByteArray data = (QStringLiteral("10/01/") + anno).toLatin1();
    const Archive<TRecFattura> a(ArchivioFatture());
    for (int i = 1; i <= kSchede; ++i)
        a.Append(fattura(QString::number(i).rightJustified(5, u'0').toLatin1().constData(), data.constData()));
    const QString log = LogScritture(a.Path());
    ASSERT_TRUE(NumeriDocumenti(NumerazioneFatture()).Leggi(Attesa::DelBlocco()));
    ASSERT_TRUE(QFile::exists(log));
    ASSERT_EQ(chmod(QFile::encodeName(log).constData(), 0444), 0);
    ASSERT_EQ(chmod(QFile::encodeName(a.Path()).constData(), 0666), 0);
    ASSERT_EQ(chmod(QFile::encodeName(m_dir->path()).constData(), 0777), 0);
    const QString esito = path(QStringLiteral("esito"));
    // Per command: the bytes read, then the warnings shown.
    ASSERT_EQ(RunInChild([&] {
                  if (!DropRoot())
                      return 1;
                  QStringList righe;
                  const auto comando = [&](const std::function<void()> &f) {
                      ui().clear();
                      const qint64 prima = BytesRead();
                      f();
                      righe << QString::number(BytesRead() - prima) << ui().texts(QStringLiteral("warning")).join(u'|');
                  };
                  for (int i = 0; i < 2; ++i) {
                      comando([&] { f()->cmdNuovoClick(); });
                      CompilaNuova(f(), f()->txtNumero->text());
                      comando([&] { f()->cmdSalvaClick(); });
                  }
                  WriteBytes(esito, righe.join(u'\x1f').toUtf8());
                  return 0;
              }),
              0);
    chmod(QFile::encodeName(log).constData(), 0644);
    const QStringList righe = QString::fromUtf8(ReadBytes(esito)).split(u'\x1f');
    ASSERT_EQ(righe.size(), 8);
    const QString avviso =
        QStringLiteral("Attenzione: impossibile scrivere il file ") + log
        + QStringLiteral(". Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                         "programma.\n\r\n\rFinché il file non potrà essere scritto, i numeri dei documenti saranno "
                         "controllati rileggendo l'intero archivio e i comandi Nuovo e Salva potranno richiedere "
                         "più tempo.");
    const char *comandi[] = {"Nuovo", "Salva", "Nuovo", "Salva"};
    for (int i = 0; i < 4; ++i) {
        const qint64 letti = righe[2 * i].toLongLong();
        EXPECT_LE(letti, kTutto + kPoche) << comandi[i] << " " << i;
        EXPECT_EQ(righe[2 * i + 1], i == 1 ? avviso : QString()) << comandi[i] << " " << i;
        std::printf("[ figures ] %s %d: %lld bytes read (archive %lld)\n", comandi[i], i / 2 + 1, letti, kTutto);
    }
    const QStringList numeri = Numeri();
    ASSERT_EQ(numeri.size(), kSchede + 2);
    EXPECT_EQ(numeri.mid(kSchede), (QStringList{QStringLiteral("00201"), QStringLiteral("00202")}));
}

TEST_F(NumeroFatturaTest, ALogOfWritesOfAnotherLayoutIsSaidOnceNamingTheFile)
{
    // A workstation that finds the log of another layout, or with its header
    // garbled, never writes it: it says so once, at its first Nuovo, naming
    // the file and what to do, and leaves its bytes as they are. A log of
    // this layout, or one cut within its header (started again), is not said.
    const QString anno = QString::number(QDate::currentDate().year());
    const QByteArray data = (QStringLiteral("10/01/") + anno).toLatin1();
    const Archive<TRecFattura> a(ArchivioFatture());
    const QString log = LogScritture(a.Path());
    const QString avviso =
        QStringLiteral("Attenzione: il file ") + log
        + QStringLiteral(" è stato scritto da un'altra versione del programma, oppure è danneggiato, e non sarà "
                         "più aggiornato: i numeri dei documenti saranno controllati rileggendo l'intero archivio "
                         "e i comandi Nuovo e Salva potranno richiedere più tempo.\n\r\n\rQuando nessuna "
                         "postazione userà più un'altra versione del programma, eliminare il file: sarà creato "
                         "di nuovo.");
    struct Caso {
        const char *nome;
        std::function<void()> log; // what is done to the log a reading started
        bool detto;
    } casi[] = {
        {"this layout", [] {}, false},
        {"the previous layout", [&] { LogDiAltroFormato(log); }, true},
        {"header garbled", [&] { WriteBytes(log, QByteArray(16, 'x') + ReadBytes(log).mid(16)); }, true},
        {"no header, a few bytes", [&] { WriteBytes(log, "Trivanta"); }, false},
        {"another's few bytes", [&] { WriteBytes(log, "Trivant4"); }, true},
    };
    for (const Caso &c : casi) {
        QFile::remove(a.Path());
        QFile::remove(log);
        for (const char *numero : {"00001", "00002", "00003"})
            a.Append(fattura(numero, data.constData()));
        ASSERT_TRUE(NumeriDocumenti(NumerazioneFatture()).Leggi(Attesa::DelBlocco())) << c.nome;
        c.log();
        const QByteArray trovato = ReadBytes(log);
        // The warnings of each command, on a workstation just started.
        const std::optional<QStringList> avvisi = RunInChildWithin(60000, [&] {
            QStringList avvisi;
            for (int i = 0; i < 2; ++i) {
                ui().clear();
                f()->cmdNuovoClick();
                avvisi << ui().texts(QStringLiteral("warning")).join(u'|');
                CompilaNuova(f(), f()->txtNumero->text());
                ui().clear();
                f()->cmdSalvaClick();
                avvisi << ui().texts(QStringLiteral("warning")).join(u'|');
            }
            return avvisi;
        });
        ASSERT_TRUE(avvisi) << c.nome;
        EXPECT_EQ(*avvisi, (QStringList{c.detto ? avviso : QString(), {}, {}, {}})) << c.nome;
        EXPECT_EQ(Numeri(), (QStringList{"00001", "00002", "00003", "00004", "00005"})) << c.nome;
        if (c.detto) {
            EXPECT_EQ(ReadBytes(log), trovato) << c.nome;
        }
    }
}

TEST_F(NumeroFatturaTest, KeptNumbersAreReadAgainWhenACopyOfTheArchiveIsPutBack)
{
    const QString anno = QString::number(QDate::currentDate().year());
    const PostazioneNumeri p{
        .form = f(),
        .numero = f()->txtNumero,
        .archivio = [] { return ArchivioFatture(); },
        .testo = [](int n) { return QString::number(n).rightJustified(5, u'0'); },
        .compila =
            [this, anno](const QString &n) {
                CompilaNuova(f(), n);
                f()->txtData->setText(QStringLiteral("10/02/") + anno);
            },
        .rinumera =
            [this, anno](const QString &n) {
                CompilaFattura(f());
                f()->txtNumero->setText(n);
                f()->txtData->setText(QStringLiteral("10/01/") + anno);
            },
        .archivia =
            [anno](const QStringList &numeri) {
                const QByteArray data = (QStringLiteral("10/01/") + anno).toLatin1();
                for (const QString &n : numeri)
                    Archive<TRecFattura>(ArchivioFatture()).Append(fattura(n.toLatin1().constData(), data.constData()));
            },
        .numeri = [] { return Numeri(); },
        .riapri =
            [this] {
                f()->Close();
                apri();
            },
        .altroAnno = {},
        .un = QStringLiteral("una fattura"),
        .il = QStringLiteral("la fattura"),
        .anno = anno};
    NumeriDopoCopiaRimessa(p, ui(), m_dir->path());
}

TEST_F(NumeroFatturaTest, AProposalReadWithoutTheHoldIsNotKept)
{
    // Another workstation holds the archive: Nuovo proposes from what it reads
    // without the hold, and the numbers the form keeps stay as last read with it.
    const Archive<TRecFattura> a(ArchivioFatture());
    for (const char *numero : {"00001", "00002", "00003", "00004", "00005"})
        a.Append(fattura(numero, "10/01/2024"));
    NumeriDocumenti numeri(NumerazioneFatture());
    ASSERT_TRUE(numeri.Leggi(Attesa::DelBlocco()));
    ASSERT_EQ(numeri.Schede(), 5);
    a.Append(fattura("00006", "11/01/2024"));
    const qint64 figlio = HoldInChild(a.Path());
    ASSERT_GT(figlio, 0);
    QLabel inizio, posizione;
    const QString proposto = NumeroNuovoDocumento(&inizio, &posizione, numeri, QStringLiteral("2024"), [] {});
    StopChild(figlio);
    EXPECT_EQ(proposto, QStringLiteral("00007"));
    EXPECT_EQ(numeri.Schede(), 5);
}

TEST_F(NumeroFatturaTest, AWholeReadingOnASlowShareTakesFewReads)
{
    // 3,000 invoices on a shared folder where every read waits 20 ms: the
    // first Nuovo reads them in 256 KB, then in blocks of 8 MB, a later Nuovo
    // or Salva the archive and its log of writes in three reads at most; where
    // the disk keeps whole seconds, every Nuovo reads everything in blocks of
    // 8 MB from the first read, and a Salva reads the archive once at most.
    constexpr int kSchede = 3000;
    constexpr qint64 kScheda = sizeof(TRecFattura);
    constexpr qint64 kTutto = kSchede * kScheda;
    constexpr int kPerBlocco = int(kByteLetturaLenta / kScheda);
    constexpr int kBlocchi = (kSchede + 5 + kPerBlocco - 1) / kPerBlocco;
    const QString anno = QString::number(QDate::currentDate().year());
    const QByteArray data = (QStringLiteral("10/01/") + anno).toLatin1();
    QByteArray archivio;
    archivio.reserve(kTutto);
    for (int i = 1; i <= kSchede; ++i)
        archivio += BytesOf(fattura(QString::number(i).rightJustified(5, u'0').toLatin1().constData(), data.constData()))
                        .toByteArray();
    WriteBytes(ArchivioFatture(), archivio);
    SetReadLatency(20000);
    struct Misura {
        qint64 letture, byte, ms;
    };
    const auto misura = [&](const char *nome, const std::function<void()> &comando) {
        ui().clear();
        const qint64 letture = ReadsDone(), byte = BytesRead();
        QElapsedTimer t;
        t.start();
        comando();
        const Misura m{ReadsDone() - letture, BytesRead() - byte, t.elapsed()};
        std::printf("[ figures ] %s on a share with 20 ms a read: %lld reads, %lld bytes, %lld ms\n", nome,
                    m.letture, m.byte, m.ms);
        return m;
    };
    const auto salva = [&] {
        CompilaNuova(f(), f()->txtNumero->text());
        return misura("Salva", [&] { f()->cmdSalvaClick(); });
    };
    const Misura primo = misura("first Nuovo", [&] { f()->cmdNuovoClick(); });
    EXPECT_EQ(f()->txtNumero->text(), QStringLiteral("03001"));
    EXPECT_GE(primo.byte, kTutto);
    EXPECT_LE(primo.letture, kBlocchi + 1);
    EXPECT_LE(salva().byte, 5 * kScheda);
    EXPECT_EQ(Numeri().size(), kSchede + 1);
    // Later, what was written since and the last invoice read: the archive
    // and its log of writes together in three reads at most.
    for (int i = 0; i < 2; ++i) {
        const Misura nuovo = misura("later Nuovo", [&] { f()->cmdNuovoClick(); });
        EXPECT_EQ(f()->txtNumero->text(), QString::number(kSchede + 2 + i).rightJustified(5, u'0'));
        EXPECT_LE(nuovo.letture, 3);
        const Misura salvata = salva();
        EXPECT_EQ(ui().texts(QStringLiteral("information")).size(), 1);
        EXPECT_LE(salvata.letture, 3);
    }

    SetTempiInSecondi(1);
    for (int i = 0; i < 2; ++i) {
        const Misura nuovo = misura("Nuovo, whole seconds", [&] { f()->cmdNuovoClick(); });
        EXPECT_EQ(f()->txtNumero->text(), QString::number(kSchede + 4 + i).rightJustified(5, u'0'));
        EXPECT_GE(nuovo.byte, kTutto);
        EXPECT_LE(nuovo.letture, kBlocchi);
        const Misura salvata = salva();
        EXPECT_EQ(ui().texts(QStringLiteral("information")).size(), 1);
        EXPECT_LE(salvata.byte, kTutto + (i + 7) * kScheda);
        // The log's header, read to note the write.
        EXPECT_LE(salvata.letture, kBlocchi + 1);
    }
    EXPECT_EQ(Numeri().size(), kSchede + 5);
    SetTempiInSecondi(0);
    SetReadLatency(0);
}
