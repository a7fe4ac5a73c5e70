// A contract never takes without a question a number another contract of its
// year has: typed, proposed, or taken by another workstation at the same time.
#include "common/forms/NumeroDocumento.h"
#include "common/forms/Registro.h"
#include "contracts/ApriContratto.h"
#include "contracts/RecContrattoNCC.h"
#include "contracts/RecContrattoNSC.h"
#include "common/storage/Archive.h"
#include "common/storage/Blocco.h"
#include "common/storage/Ripristino.h"
#include "common/storage/Scritture.h"
#include "common/messages/ErroriFile.h"
#include "support/CopiaRimessa.h"
#include "support/NumeroPreso.h"
#include "support/Schede.h"
#include "support/TestEnv.h"
#include "platform/system/FileIo.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <map>

namespace {

class NumeroContrattoTest : public FormsEnv {
protected:
    static void compila(TContratto *f, const QString &numero)
    {
        f->txtDitta->setText(QStringLiteral("Noleggi Rossi"));
        f->txtNumContratto->setText(numero);
        f->txtData->setText(QStringLiteral("10/05/2024"));
        f->txtLuogo->setText(QStringLiteral("Torino"));
        f->txtCliente->setText(QStringLiteral("Bianchi Anna"));
    }
    static void archivia(bool ncc, const QString &archivio, const QStringList &numeri)
    {
        for (const QString &n : numeri)
            if (ncc)
                ArchiviaSchede<TRecContrattoNCC>(archivio, {{{"NumContratto", n}}});
            else
                ArchiviaSchede<TRecContrattoNSC>(archivio, {{{"NumContratto", n}}});
    }
    static QStringList numeri(bool ncc, const QString &archivio)
    {
        return CampoArchiviato(archivio,
                               ncc ? TipoRecord::Di<TRecContrattoNCC>() : TipoRecord::Di<TRecContrattoNSC>(),
                               QStringLiteral("NumContratto"));
    }
};

QString Domanda(const QString &numero, const QString &libero)
{
    return DomandaNumero(QStringLiteral("un contratto"), QStringLiteral("il contratto"), numero,
                         QStringLiteral("2024"), libero);
}

} // namespace

TEST_F(NumeroContrattoTest, ANumberTakenInTheYearIsAskedAboutAndNoChangesNothing)
{
    const QStringList prima = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")};
    const CasoNumero casi[] = {
        {0, "3", mrNo, "4", "3", prima},
        {0, "003", mrNo, "4", "003", prima},
        {0, "3", mrYes, "4", "3", prima + QStringList{QStringLiteral("3")}},
        {0, "4", mrNo, nullptr, "4", prima + QStringList{QStringLiteral("4")}},
        {2, "5", mrNo, "6", "2", prima},
        {2, "5", mrYes, "6", "5", {"1", "5", "3", "5"}},
        {2, "2", mrNo, nullptr, "2", prima},
        {2, "9", mrNo, nullptr, "9", {"1", "9", "3", "5"}},
    };
    for (const bool ncc : {false, true}) {
        for (const CasoNumero &c : casi) {
            TContratto *f = ApriContratto(ncc);
            const QString archivio = f->lblFile->text();
            QFile::remove(archivio);
            archivia(ncc, archivio, prima);
            const std::string nome = std::to_string(ncc) + " " + std::to_string(c.scheda) + " " + c.numero;
            SalvaCasoNumero(
                f, c, ui(), f->txtNumContratto, [f](const QString &n) { compila(f, n); },
                [&] { return numeri(ncc, archivio); }, QStringLiteral("un contratto"), QStringLiteral("il contratto"),
                nome);
            // After No, a second Salva stores the card as it now stands.
            if (c.libero && c.risposta == mrNo && c.scheda > 0) {
                ui().clear();
                f->cmdSalvaClick();
                EXPECT_TRUE(ui().texts(QStringLiteral("confirmation")).isEmpty()) << nome;
                EXPECT_EQ(numeri(ncc, archivio), prima) << nome;
            }
        }
    }
}

TEST_F(NumeroContrattoTest, NewProposesTheStartPlusTheRecordsOrTheFirstFreeNumberAfter)
{
    struct Caso {
        QStringList numeri; // stored
        const char *nuovo;  // proposed
    } casi[] = {
        {{"1", "2", "3"}, "4"},
        {{"1", "2", "4"}, "5"},
        {{"4", "5", "7", "1"}, "6"},
        {{}, "1"},
    };
    for (const bool ncc : {false, true})
        for (const Caso &c : casi) {
            TContratto *f = ApriContratto(ncc);
            QFile::remove(f->lblFile->text());
            archivia(ncc, f->lblFile->text(), c.numeri);
            ui().clear();
            f->cmdNuovoClick();
            EXPECT_EQ(f->txtNumContratto->text(), QString::fromLatin1(c.nuovo)) << c.numeri.join(u',').toStdString();
            EXPECT_TRUE(ui().shown.empty());
        }
}

TEST_F(NumeroContrattoTest, ANumberTakenBetweenTheCheckAndTheWriteIsAskedAbout)
{
    // The other workstation stores contract 7 through its form when this one
    // is about to hold the archive: the check made with it held sees it.
    SetLockWait(1000);
    for (const bool ncc : {false, true})
        for (const int scheda : {0, 2}) {
            TContratto *f = ApriContratto(ncc);
            const QString archivio = f->lblFile->text();
            QFile::remove(archivio);
            archivia(ncc, archivio, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
            int figlio = -2;
            Registro::SetPrimaDiTenere([&] {
                figlio = RunInChild([&] {
                    f->lblPosizione->clear();
                    compila(f, QStringLiteral("7"));
                    ui().clear();
                    f->cmdSalvaClick();
                    return f->lblPosizione->text() == QStringLiteral("4")
                                   && ui().texts(QStringLiteral("confirmation")).isEmpty()
                               ? 0
                               : 1;
                });
            });
            if (scheda > 0) {
                ASSERT_TRUE(MostraConFrecce(f, scheda));
            } else {
                f->lblPosizione->clear();
            }
            compila(f, QStringLiteral("7"));
            ui().clear();
            f->cmdSalvaClick();
            Registro::SetPrimaDiTenere({});
            EXPECT_EQ(figlio, 0) << ncc << scheda;
            EXPECT_EQ(ui().texts(QStringLiteral("confirmation")),
                      QStringList{Domanda(QStringLiteral("7"), QStringLiteral("8"))})
                << ncc << scheda;
            EXPECT_EQ(numeri(ncc, archivio), (QStringList{"1", "2", "3", "7"})) << ncc << scheda;
        }
}

TEST_F(NumeroContrattoTest, TwoWorkstationsPressingNewAndSavingStoreEveryNumberOnce)
{
    // Each presses Nuovo and saves the proposed number; a question is answered
    // No (its default) and the contract started again with Nuovo.
    constexpr int kContratti = 30;
    TContratto *f = ApriContratto(false);
    const QString archivio = f->lblFile->text();
    QFile::remove(archivio);
    const std::vector<int> domande = DuePostazioniSalvano(kContratti, m_dir->path(), [&] {
        f->cmdNuovoClick();
        compila(f, f->txtNumContratto->text());
        ui().clear();
        f->cmdSalvaClick();
        return Salvataggio{!f->lblPosizione->text().isEmpty(),
                           int(ui().texts(QStringLiteral("confirmation")).size())};
    });
    const int doppi = NumeriRipetuti(numeri(false, archivio));
    EXPECT_EQ(doppi, 0);
    EXPECT_EQ(numeri(false, archivio).size(), 2 * kContratti);
    std::printf("[ figures ] %d contracts, numbers stored twice %d, questions %d + %d\n", 2 * kContratti, doppi,
                domande[0], domande[1]);
}

TEST_F(NumeroContrattoTest, KeptNumbersAreReadAgainWhenACopyOfTheArchiveIsPutBack)
{
    TContratto *f = ApriContratto(false);
    const PostazioneNumeri p{
        .form = f,
        .numero = f->txtNumContratto,
        .archivio = [f] { return f->lblFile->text(); },
        .testo = [](int n) { return QString::number(n); },
        .compila = [f](const QString &n) { compila(f, n); },
        .rinumera = [f](const QString &n) { compila(f, n); },
        .archivia = [f](const QStringList &l) { archivia(false, f->lblFile->text(), l); },
        .numeri = [f] { return numeri(false, f->lblFile->text()); },
        .riapri =
            [f] {
                f->Close();
                ApriContratto(false);
            },
        .altroAnno =
            [] {
                ApriContratto(false, QStringLiteral("2025"));
                ApriContratto(false);
            },
        .un = QStringLiteral("un contratto"),
        .il = QStringLiteral("il contratto"),
        .anno = QStringLiteral("2024")};
    NumeriDopoCopiaRimessa(p, ui(), m_dir->path());
}

TEST_F(NumeroContrattoTest, NumbersKeptForOneYearAreNotTakenForAnother)
{
    // 2025 starts as a copy of 2024 that kept its time of last change, its
    // log of writes with it; another workstation then renumbers its last
    // contract. To every other check 2025 is 2024 with that change: its own
    // numbers are read all the same, and 4 is taken in 2025 too.
    TContratto *f = ApriContratto(false);
    const QString anno2024 = f->lblFile->text();
    const QString anno2025 = QFileInfo(anno2024).path() + QStringLiteral("/2025.nsc");
    archivia(false, anno2024, {QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("3")});
    {
        QFile file(anno2024);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)
                    && file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }
    f->cmdNuovoClick();
    EXPECT_EQ(f->txtNumContratto->text(), QStringLiteral("5"));
    for (const auto &[da, a] : {std::pair{anno2024, anno2025}, std::pair{LogScritture(anno2024), LogScritture(anno2025)}})
        ASSERT_TRUE(CopiaConData(da, a));
    ASSERT_EQ(RunInChild([&] {
                  TContratto *a = ApriContratto(false, QStringLiteral("2025"));
                  if (!MostraConFrecce(a, 3))
                      return 1;
                  compila(a, QStringLiteral("7"));
                  ui().clear();
                  a->cmdSalvaClick();
                  return ui().texts(QStringLiteral("information")).size() == 1 ? 0 : 2;
              }),
              0);
    ASSERT_EQ(numeri(false, anno2025), (QStringList{"4", "2", "7"}));
    f = ApriContratto(false, QStringLiteral("2025"));
    ASSERT_EQ(f->lblFile->text(), anno2025);
    f->cmdNuovoClick();
    EXPECT_EQ(f->txtNumContratto->text(), QStringLiteral("5"));
    f->lblPosizione->clear();
    compila(f, QStringLiteral("4"));
    ui().clear();
    ui().messageAnswers = {mrNo};
    f->cmdSalvaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")),
              QStringList{DomandaNumero(QStringLiteral("un contratto"), QStringLiteral("il contratto"),
                                        QStringLiteral("4"), QStringLiteral("2025"), QStringLiteral("5"))});
    EXPECT_EQ(numeri(false, anno2025), (QStringList{"4", "2", "7"}));
}

TEST_F(NumeroContrattoTest, NewDoesNotWaitForASaveElsewhereAndKeepsNothingReadWithoutTheHold)
{
    // A is held up inside its save, the archive held: renumbering contract 3
    // from 7 to 6 with nothing written yet, then with its rollback file on disk
    // before and after the record's write; or appending contract 6 before the
    // record's write; A starts its save before B's Nuovo or once B's Nuovo
    // has held the archive and let it go. B's Nuovo proposes at once, from the
    // archive as it stands, and starts no log of writes without the hold; once A is done, B's Salva of that
    // number is asked about when A took it: nothing read without the hold was
    // kept for it. A killed with its rollback file on disk holds nothing: B's
    // reading plays the file back, and 6 is free again.
    enum Fase { Tenuto, RipristinoPrima, RipristinoDopo, Accodando };
    struct Caso {
        const char *nome;
        Fase fase;
        bool letto; // B has read the numbers before, its log of writes started
        bool dopoLaTenuta; // A starts once B's Nuovo has held the archive
        const char *proposto;
        const char *libero; // named by the question at B's Salva; nullptr: none
        QStringList numeri; // stored afterwards
        bool ucciso = false; // A killed where it is held up, before B reads
    } casi[] = {
        {"archive held, nothing written", Tenuto, true, false, "6", "7", {"1", "2", "6", "4", "5"}},
        {"rollback file, record not written", RipristinoPrima, true, false, "6", "7", {"1", "2", "6", "4", "5"}},
        {"rollback file, record written", RipristinoDopo, true, false, "7", nullptr, {"1", "2", "6", "4", "5", "7"}},
        {"rollback file, record written, after B's hold", RipristinoDopo, false, true, "7", nullptr,
         {"1", "2", "6", "4", "5", "7"}},
        {"rollback file, record written, A killed after B's hold", RipristinoDopo, false, true, "6", nullptr,
         {"1", "2", "7", "4", "5", "6"}, true},
        {"append, record not written", Accodando, false, false, "6", "8", {"1", "2", "7", "4", "5", "6"}},
    };
    const QString fermo = m_dir->path() + QStringLiteral("/fermo"), via = m_dir->path() + QStringLiteral("/via");
    const auto fermati = [&] {
        WriteBytes(fermo, "1");
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(via) && t.elapsed() < 20000)
            QThread::msleep(5);
    };
    for (const Caso &c : casi) {
        TContratto *f = ApriContratto(false);
        const QString archivio = f->lblFile->text();
        for (const QString &file : {archivio, LogScritture(archivio)})
            QFile::remove(file);
        QFile::remove(fermo);
        QFile::remove(via);
        archivia(false, archivio, {"1", "2", "7", "4", "5"});
        if (c.letto) {
            f->cmdNuovoClick();
            ASSERT_EQ(f->txtNumContratto->text(), QStringLiteral("6")) << c.nome;
        }
        qint64 a = -1;
        // A's save, in a process of its own.
        const auto altrove = [&] {
            if (c.fase == Accodando) {
                TRecContrattoNSC r;
                r.NumContratto = QStringLiteral("6");
                Archive<TRecContrattoNSC>(archivio).Append(r, [&] {
                    fermati();
                    return true;
                });
                return 0;
            }
            if (c.fase == Tenuto)
                ArchiveFile::SetTenendoPerScrivere(fermati);
            else
                SetRipristinoSulDisco([&](bool scritta) {
                    if (scritta == (c.fase == RipristinoDopo))
                        fermati();
                });
            if (!MostraConFrecce(f, 3))
                return 1;
            compila(f, QStringLiteral("6"));
            ui().clear();
            f->cmdSalvaClick();
            return ui().texts(QStringLiteral("confirmation")).isEmpty() ? 0 : 2;
        };
        // A started and held up; how long that took.
        const auto fermaAltrove = [&] {
            QElapsedTimer t;
            t.start();
            a = StartChild(altrove);
            while (!QFile::exists(fermo) && t.elapsed() < 10000)
                QThread::msleep(5);
            return t.elapsed();
        };
        qint64 avvio = 0;
        // A killed where it is held up.
        const auto uccidi = [&] {
            ::kill(pid_t(a), SIGKILL);
            return WaitChild(a) == 128 + SIGKILL;
        };
        bool ucciso = false;
        if (c.dopoLaTenuta)
            NumeriDocumenti::SetPrimaDiLeggere([&] {
                avvio = fermaAltrove();
                ucciso = c.ucciso && uccidi();
            });
        else
            fermaAltrove();
        ASSERT_TRUE(c.dopoLaTenuta || QFile::exists(fermo)) << c.nome;
        ui().clear();
        QElapsedTimer t;
        t.start();
        f->cmdNuovoClick();
        const qint64 nuovo = t.elapsed() - avvio;
        ASSERT_TRUE(QFile::exists(fermo)) << c.nome;
        std::printf("[ figures ] Nuovo while another workstation is inside its save (%s): %lld ms\n", c.nome, nuovo);
        // A was still inside its save, the archive held.
        const bool tenuto = [&] {
            RandomAccessFile l(archivio);
            return l.Open() && l.TryLock() == RandomAccessFile::LockResult::Busy;
        }();
        const bool ripristino = QFileInfo(archivio + QStringLiteral(".ripristino")).size() > 0;
        const bool log = QFile::exists(LogScritture(archivio));
        WriteBytes(via, "1");
        ASSERT_EQ(ucciso, c.ucciso) << c.nome;
        if (!c.ucciso) {
            ASSERT_EQ(WaitChildWithin(a, 60000), 0) << c.nome;
        }
        EXPECT_EQ(tenuto, !c.ucciso) << c.nome;
        EXPECT_EQ(ripristino, !c.ucciso && (c.fase == RipristinoPrima || c.fase == RipristinoDopo)) << c.nome;
        EXPECT_EQ(log, c.letto || c.dopoLaTenuta) << c.nome;
        EXPECT_LT(nuovo, 1000) << c.nome;
        // Only the change played back is said, with its contract.
        EXPECT_EQ(ui().texts(QStringLiteral("warning")),
                  c.ucciso ? QStringList{AvvisoRipristino({archivio, 3, {}})} : QStringList{})
            << c.nome;
        EXPECT_EQ(ui().shown.size(), c.ucciso ? 1u : 0u) << c.nome;
        EXPECT_EQ(f->txtNumContratto->text(), QString::fromLatin1(c.proposto)) << c.nome;
        compila(f, f->txtNumContratto->text());
        ui().clear();
        ui().messageAnswers = {mrNo};
        f->cmdSalvaClick();
        EXPECT_EQ(ui().texts(QStringLiteral("confirmation")),
                  c.libero ? QStringList{Domanda(QString::fromLatin1(c.proposto), QString::fromLatin1(c.libero))}
                           : QStringList{})
            << c.nome;
        EXPECT_EQ(numeri(false, archivio), c.numeri) << c.nome;
    }
}

TEST_F(NumeroContrattoTest, ANewThatCannotProposeLeavesNoStoredContractOnTheCard)
{
    // B stores contract 6, then its Nuovo cannot read the archive: the card is
    // left as it was, but as a new one, so that its Salva asks about 6 instead
    // of writing over contract 6.
    TContratto *f = ApriContratto(false);
    const QString archivio = f->lblFile->text();
    archivia(false, archivio, {"1", "2", "3", "4", "5"});
    f->cmdNuovoClick();
    compila(f, f->txtNumContratto->text());
    ui().clear();
    f->cmdSalvaClick();
    ASSERT_EQ(f->lblPosizione->text(), QStringLiteral("6"));
    const QString altrove = archivio + QStringLiteral(".altrove");
    ASSERT_TRUE(QFile::rename(archivio, altrove) && QDir().mkdir(archivio));
    ui().clear();
    f->cmdNuovoClick();
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    EXPECT_TRUE(f->lblPosizione->text().isEmpty());
    EXPECT_EQ(f->txtCliente->text(), QStringLiteral("Bianchi Anna"));
    ASSERT_TRUE(QDir().rmdir(archivio) && QFile::rename(altrove, archivio));
    f->txtCliente->setText(QStringLiteral("Verdi Carlo"));
    ui().clear();
    ui().messageAnswers = {mrNo};
    f->cmdSalvaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")),
              QStringList{Domanda(QStringLiteral("6"), QStringLiteral("7"))});
    EXPECT_EQ(numeri(false, archivio), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(CampoArchiviato(archivio, TipoRecord::Di<TRecContrattoNSC>(), QStringLiteral("Cliente")).last(),
              QStringLiteral("Bianchi Anna"));
}
