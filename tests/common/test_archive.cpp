#include "common/controls/Tasti.h"
#include "common/storage/Archive.h"
#include "common/storage/FileIntero.h"
#include "common/messages/ErroriFile.h"
#include "common/storage/IniFile.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/lists/PrimoUso.h"
#include "platform/system/FileIo.h"
#include "platform/system/Memoria.h"
#include "support/CartellaDiLavoro.h"
#include "support/TestEnv.h"

#include <cerrno>
#include <cstring>
#include <csignal>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <atomic>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <thread>

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#define TRECPROVA_FIELDS(FIELD, FLAG, ARRAY) \
    FIELD(Nome, 5, "txtNome")                \
    FLAG(Attivo, "chkAttivo")                \
    ARRAY(File, 2, 3, "lblFile%1")
DECLARE_RECORD(TRecProva, TRECPROVA_FIELDS, 17, ARCHIVIO("Prova.pro"))
DEFINE_RECORD_FIELDS(TRecProva, TRECPROVA_FIELDS)

namespace {

TRecProva prova(const QString &nome, bool attivo = true)
{
    TRecProva r;
    r.Nome = nome;
    r.Attivo = FlagSiNo(attivo);
    r.File[0] = QStringLiteral("a");
    r.File[1] = QStringLiteral("bcd");
    return r;
}

class ArchiveTest : public TestEnv {};

// What the user is told of each operation: the archive's error, or fatto when
// it went through.
QStringList Esiti(const std::vector<std::function<void()>> &operazioni, const QString &fatto)
{
    QStringList esiti;
    for (const auto &operazione : operazioni) {
        try {
            operazione();
            esiti << fatto;
        } catch (const EInOutError &e) {
            esiti << ErroreArchivio(e);
        }
    }
    return esiti;
}

} // namespace

TEST(Record, BytesOfARecordAndBack)
{
    const TRecProva r = prova(QStringLiteral("Rossi"), false);
    const QByteArrayView b = BytesOf(r);
    // The stored layout: length byte and text of each field, in order.
    ASSERT_EQ(b.size(), 17);
    EXPECT_EQ(b.first(6).toByteArray(), QByteArray("\x05Rossi"));
    EXPECT_EQ(b.sliced(6, 3).toByteArray(), QByteArray("\x02No"));
    EXPECT_EQ(b.sliced(9, 2).toByteArray(), QByteArray("\x01" "a"));
    EXPECT_EQ(b.sliced(13, 4).toByteArray(), QByteArray("\x03" "bcd"));

    // Back from the bytes, also with more bytes after the record.
    for (const QByteArray &dati : {b.toByteArray(), b.toByteArray() + QByteArray("resto")}) {
        const TRecProva copia = RecordFrom<TRecProva>(dati);
        EXPECT_EQ(BytesOf(copia).toByteArray(), b.toByteArray());
        // Read in place: the same record, at the same address.
        const TRecProva &vista = VistaScheda<TRecProva>(dati.constData());
        EXPECT_EQ(static_cast<const void *>(&vista), static_cast<const void *>(dati.constData()));
        EXPECT_EQ(vista.Nome.get(), QStringLiteral("Rossi"));
    }
    // A partial record is no record.
    EXPECT_THROW(RecordFrom<TRecProva>(b.first(16)), std::length_error);
    EXPECT_THROW(RecordFrom<TRecProva>(QByteArrayView()), std::length_error);
}

TEST(Record, LayoutAndFieldTable)
{
    const auto &f = TRecProva::Fields();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].offset, 0u);
    EXPECT_EQ(f[1].offset, 6u);
    EXPECT_EQ(f[2].offset, 9u);
    EXPECT_EQ(f[3].offset, 13u);
    EXPECT_EQ(f[2].control, QStringLiteral("lblFile01"));
    EXPECT_EQ(f[3].name, QStringLiteral("File[2]"));
}

TEST(Record, BytesAreLengthPrefixedWindows1252AndCut)
{
    TRecProva r = prova(QStringLiteral("€àbcdefg"));
    const auto *b = reinterpret_cast<const unsigned char *>(&r);
    EXPECT_EQ(b[0], 5);                    // cut to the capacity
    EXPECT_EQ(b[1], 0x80);                 // euro sign in Windows-1252
    EXPECT_EQ(b[2], 0xE0);                 // à
    EXPECT_EQ(b[6], 2);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(b + 7), 2), QByteArray("S\xEC"));
    EXPECT_EQ(r.Nome.get(), QStringLiteral("€àbcd"));
    // A length byte larger than the capacity never reads past the field.
    b = nullptr;
    reinterpret_cast<unsigned char *>(&r)[0] = 200;
    EXPECT_EQ(r.Nome.get().size(), 5);
}

TEST(Record, FormBindingTrimsCutsAndUnticksStrangeFlags)
{
    QWidget form;
    auto *nome = new QLineEdit(&form);
    nome->setObjectName(QStringLiteral("txtNome"));
    auto *attivo = new QCheckBox(&form);
    attivo->setObjectName(QStringLiteral("chkAttivo"));
    for (int i = 1; i <= 2; ++i)
        (new QLabel(&form))->setObjectName(QStringLiteral("lblFile0%1").arg(i));

    nome->setText(QStringLiteral("  Anna Maria "));
    attivo->setChecked(true);
    TRecProva r{};
    FormToRecord(&form, r);
    EXPECT_EQ(r.Nome.get(), QStringLiteral("Anna "));
    EXPECT_EQ(r.Attivo.get(), QStringLiteral("Sì"));

    // A flag that is neither "Sì" nor "No" shows unticked, whatever was on screen.
    r.Attivo = QStringLiteral("xx");
    attivo->setChecked(true);
    RecordToForm(r, &form);
    EXPECT_FALSE(attivo->isChecked());
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("lblFile02"))->text(), QString());

    ApplyCapacities<TRecProva>(&form);
    EXPECT_EQ(LunghezzaMassima(nome), 5);
    ClearForm<TRecProva>(&form);
    EXPECT_EQ(nome->text(), QString());
}

// The index of a form's controls gives what a lookup of each name gives: the
// form itself by its own name, the first of a name borne twice (a label beside
// a nested edit), a control made after the index, and an error for a name none bears.
TEST(Record, ControlIndexFindsWhatTheLookupFinds)
{
    QWidget form;
    form.setObjectName(QStringLiteral("frmProva"));
    auto *pannello = new QWidget(&form);
    pannello->setObjectName(QStringLiteral("panScheda"));
    auto *profondo = new QLineEdit(new QWidget(pannello));
    profondo->setObjectName(QStringLiteral("txtDoppio"));
    (new QLabel(&form))->setObjectName(QStringLiteral("txtDoppio"));
    (new QLineEdit(pannello))->setObjectName(QStringLiteral("txtUnico"));
    IndiceControlli indice(&form);
    auto *dopo = new QCheckBox(pannello);
    dopo->setObjectName(QStringLiteral("chkDopo"));
    indice.Aggiungi(dopo);

    for (const char *nome : {"frmProva", "panScheda", "txtDoppio", "txtUnico", "chkDopo"}) {
        const QString n = QString::fromLatin1(nome);
        EXPECT_EQ(indice(n), Control(&form, n)) << nome;
        EXPECT_EQ(indice.Di<QLineEdit>(n), form.findChild<QLineEdit *>(n)) << nome;
        EXPECT_TRUE(indice.Contiene(n)) << nome;
    }
    EXPECT_EQ(indice.Di<QLineEdit>(QStringLiteral("txtDoppio")), profondo);
    EXPECT_THROW(indice(QStringLiteral("txtNessuno")), std::runtime_error);
    EXPECT_EQ(indice.Di<QLineEdit>(QStringLiteral("txtNessuno")), nullptr);
    EXPECT_FALSE(indice.Contiene(QStringLiteral("txtNessuno")));
}

TEST_F(ArchiveTest, AppendOverwriteReadAll)
{
    Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    EXPECT_EQ(a.Count(), 0);
    EXPECT_TRUE(QFile::exists(a.Path())); // opening creates the file empty
    EXPECT_EQ(a.Append(prova(QStringLiteral("uno"))), 1);
    EXPECT_EQ(a.Append(prova(QStringLiteral("due"))), 2);
    EXPECT_EQ(a.Append(prova(QStringLiteral("tre"))), 3);
    a.Overwrite(2, prova(QStringLiteral("DUE"), false));
    const auto all = a.ReadAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Nome.get(), QStringLiteral("uno"));
    EXPECT_EQ(all[1].Nome.get(), QStringLiteral("DUE"));
    EXPECT_EQ(all[1].Attivo.get(), QStringLiteral("No"));
    EXPECT_EQ(a.Read(3).Nome.get(), QStringLiteral("tre"));
    EXPECT_EQ(QFile(a.Path()).size(), 3 * 17);
    EXPECT_THROW(a.Read(4), EInOutError);
    EXPECT_THROW(a.Overwrite(0, prova(QStringLiteral("x"))), EInOutError);
}

// A path that is not built from the program's folder (a hidden label still
// holding its placeholder) names no file: nothing reads it, nothing creates it,
// a write to it fails, and a file of that name in the working folder is left alone.
TEST_F(ArchiveTest, APathThatNamesNoFileIsNeitherReadNorCreated)
{
    std::optional<CartellaDiLavoro> lavoro(std::in_place);
    const QByteArray presente = BytesOf(prova(QStringLiteral("uno"))).toByteArray().repeated(2);
    WriteBytes(QStringLiteral("Presente"), presente);
    const int dimensione = int(sizeof(TRecProva));
    for (const QString &nome : {QStringLiteral("FilePath"), QStringLiteral("lblFile"), QString(),
                                QStringLiteral("Presente"), QStringLiteral("sotto/2024.sca")}) {
        const std::string caso = nome.toStdString();
        const ArchiveFile a(nome, dimensione);
        EXPECT_EQ(a.Count(), 0) << caso;
        EXPECT_TRUE(a.ReadAll().empty()) << caso;
        EXPECT_THROW(a.Read(1), EInOutError) << caso;
        int letti = 0;
        ScorriArchivioInParti(nome, dimensione, 3, [&](int, const char *, int) { ++letti; });
        EXPECT_EQ(letti, 0) << caso;
        EXPECT_THROW(a.Append(BytesOf(prova(QStringLiteral("x"))).toByteArray()), EInOutError) << caso;
        EXPECT_THROW(a.Overwrite(1, BytesOf(prova(QStringLiteral("x"))).toByteArray()), EInOutError) << caso;
        EXPECT_TRUE(LeggiFileIntero(nome, true).isEmpty()) << caso;
        EXPECT_THROW(ScriviFileIntero(nome, "x"), EInOutError) << caso;
    }
    EXPECT_EQ(lavoro->Voci(), QStringList{QStringLiteral("Presente")});
    EXPECT_EQ(ReadBytes(QStringLiteral("Presente")), presente);
    lavoro.reset();
    // The same names in the program's folder are archives: reading one creates it.
    EXPECT_EQ(ArchiveFile(path(QStringLiteral("FilePath")), dimensione).Count(), 0);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("FilePath"))));
}

TEST_F(ArchiveTest, TrailingPartialRecordIsIgnoredAndOverwritten)
{
    Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    a.Append(prova(QStringLiteral("uno")));
    QFile f(a.Path());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("\x03zzz", 4);
    f.close();
    EXPECT_EQ(a.Count(), 1);
    EXPECT_EQ(a.ReadAll().size(), 1u);
    EXPECT_EQ(a.Append(prova(QStringLiteral("due"))), 2);
    EXPECT_EQ(QFile(a.Path()).size(), 2 * 17);
    EXPECT_EQ(a.Read(2).Nome.get(), QStringLiteral("due"));
}

// Read in stretches at once, every record comes once, with its number, each
// stretch in the archive's order; a trailing partial record is left out.
TEST_F(ArchiveTest, AnArchiveReadInStretchesGivesEveryRecordOnce)
{
    const QString file = path(QStringLiteral("Prova.pro"));
    for (const int count : {0, 1, 7, 10001}) {
        QByteArray dati;
        for (int i = 1; i <= count; ++i) {
            const TRecProva r = prova(QString::number(i));
            dati.append(reinterpret_cast<const char *>(&r), sizeof r);
        }
        WriteBytes(file, dati + "\x03zz");
        for (const int parti : {1, 3, 8}) {
            std::vector<std::vector<int>> visti(static_cast<std::size_t>(parti));
            ScorriArchivioInParti(file, int(sizeof(TRecProva)), parti, [&](int parte, const char *record, int numero) {
                EXPECT_EQ(VistaScheda<TRecProva>(record).Nome.get(), QString::number(numero));
                visti[std::size_t(parte)].push_back(numero);
            });
            std::vector<int> tutti;
            for (const auto &v : visti)
                tutti.insert(tutti.end(), v.begin(), v.end());
            std::vector<int> attesi(static_cast<std::size_t>(count));
            std::iota(attesi.begin(), attesi.end(), 1);
            EXPECT_EQ(tutti, attesi) << count << " " << parti;
        }
    }
    // An error in a stretch is the reading's error.
    EXPECT_THROW(ScorriArchivioInParti(file, int(sizeof(TRecProva)), 4,
                                       [](int parte, const char *, int) {
                                           if (parte == 2)
                                               throw EInOutError("read failed");
                                       }),
                 EInOutError);
}

TEST_F(ArchiveTest, UnreachableFolderIsAnError)
{
    // A folder that cannot exist: its parent is a file.
    WriteBytes(path(QStringLiteral("file")), "x");
    Archive<TRecProva> a(path(QStringLiteral("file/Prova.pro")));
    EXPECT_THROW(a.Count(), EInOutError);
    EXPECT_THROW(a.Append(prova(QStringLiteral("x"))), EInOutError);
    EXPECT_TRUE(ErroreArchivio().startsWith(QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi")));
}

TEST_F(ArchiveTest, FailedAppendLosesNothing)
{
    Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    a.Append(prova(QStringLiteral("uno")));
    a.Append(prova(QStringLiteral("due")));
    const QByteArray before = ReadBytes(a.Path());
    LimitFileSize(2 * 17 + 5); // the third record cannot be written whole
    EXPECT_THROW(a.Append(prova(QStringLiteral("tre"))), EInOutError);
    LimitFileSize(0);
    EXPECT_EQ(ReadBytes(a.Path()), before);
    EXPECT_EQ(a.Count(), 2);
}

TEST_F(ArchiveTest, FailedOverwriteKeepsTheOldRecord)
{
    Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    for (const char *nome : {"uno", "due", "tre"})
        a.Append(prova(QString::fromLatin1(nome)));
    const QByteArray before = ReadBytes(a.Path());
    // The file may not grow past the limit, and a write that reaches it stops
    // there: nothing of record 2 is written, or only its first bytes.
    for (const int limite : {17, 17 + 1, 17 + 9, 2 * 17 - 1}) {
        LimitFileSize(limite);
        EXPECT_THROW(a.Overwrite(2, prova(QStringLiteral("NUOVO"), false)), EInOutError) << limite;
        LimitFileSize(0);
        EXPECT_EQ(ReadBytes(a.Path()), before) << limite;
    }
    a.Overwrite(2, prova(QStringLiteral("NUOVO"), false));
    EXPECT_EQ(a.Read(2).Nome.get(), QStringLiteral("NUOVO"));
    EXPECT_EQ(a.Read(3).Nome.get(), QStringLiteral("tre"));
}

TEST_F(ArchiveTest, WritePastTheSizeLimitIsAnErrorNotTheEnd)
{
    Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    a.Append(prova(QStringLiteral("uno")));
    const int rc = RunInChild([&] {
        LimitFileSize(17 + 5); // also ignores the signal: undone here
        std::signal(SIGXFSZ, SIG_DFL);
        IgnoreFileSizeSignal();
        try {
            a.Append(prova(QStringLiteral("due")));
        } catch (const EInOutError &) {
            return 0;
        }
        return 1;
    });
    EXPECT_EQ(rc, 0); // 128 + SIGXFSZ: the process was ended by the signal
    EXPECT_EQ(ReadBytes(a.Path()).size(), 17);
}

TEST_F(ArchiveTest, AppendsOfTwoProcessesAtOnceAreAllKeptWhereTheySaid)
{
    Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    a.Append(prova(QStringLiteral("base")));
    // A partial record left by a failed write: the first append takes its place.
    QFile f(a.Path());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(9, 'z'));
    f.close();

    // A slow shared folder: each write waits a little, so the two processes
    // find the same end unless finding it and writing are one step.
    constexpr int kPerProcesso = 40;
    SetWriteLatency(500);
    std::vector<qint64> figli;
    for (const char lettera : {'a', 'b'})
        figli.push_back(StartChild([&, lettera] {
            QByteArray posizioni;
            for (int i = 0; i < kPerProcesso; ++i) {
                const QString nome = QStringLiteral("%1%2").arg(QChar::fromLatin1(lettera)).arg(i);
                posizioni += QByteArray::number(a.Append(prova(nome))) + ' ' + nome.toLatin1() + '\n';
            }
            WriteBytes(path(QStringLiteral("posizioni-%1").arg(QChar::fromLatin1(lettera))), posizioni);
            return 0;
        }));
    SetWriteLatency(0);
    for (const qint64 figlio : figli)
        ASSERT_EQ(WaitChild(figlio), 0);

    std::map<int, QString> confermate;
    for (const char lettera : {'a', 'b'})
        for (const QByteArray &riga : ReadBytes(path(QStringLiteral("posizioni-%1").arg(QChar::fromLatin1(lettera)))).split('\n'))
            if (!riga.isEmpty()) {
                const QList<QByteArray> parti = riga.split(' ');
                EXPECT_TRUE(confermate.emplace(parti[0].toInt(), QString::fromLatin1(parti[1])).second)
                    << "two appends said " << parti[0].toStdString();
            }
    ASSERT_EQ(confermate.size(), std::size_t(2 * kPerProcesso));
    EXPECT_EQ(a.Count(), 1 + 2 * kPerProcesso);
    EXPECT_EQ(ReadBytes(a.Path()).size(), (1 + 2 * kPerProcesso) * 17);
    for (const auto &[numero, nome] : confermate)
        EXPECT_EQ(a.Read(numero).Nome.get(), nome) << numero;
}

TEST_F(ArchiveTest, OverwriteThatCannotBeUndoneIsUndoneAtTheNextOpening)
{
    Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    for (const char *nome : {"uno", "due", "tre"})
        a.Append(prova(QString::fromLatin1(nome)));
    const QByteArray before = ReadBytes(a.Path());
    const QString ripristino = a.Path() + QStringLiteral(".ripristino");

    // The disk fills during the record: part of it is written, and neither the
    // rest nor the old bytes can be written after it.
    FailWrites(1, 7);
    EXPECT_THROW(a.Overwrite(2, prova(QStringLiteral("NUOVO"), false)), EInOutError);
    FailWrites(-1, 0);
    EXPECT_NE(ReadBytes(a.Path()), before); // torn until the archive is opened again
    EXPECT_TRUE(QFile::exists(ripristino));
    ui().clear();

    EXPECT_EQ(a.Read(2).Nome.get(), QStringLiteral("due"));
    EXPECT_EQ(ReadBytes(a.Path()), before);
    EXPECT_FALSE(QFile::exists(ripristino));
    ASSERT_EQ(ui().texts(QStringLiteral("warning")).size(), 1);
    EXPECT_EQ(ui().texts(QStringLiteral("warning"))[0],
              QStringLiteral("Attenzione: l'ultima modifica della scheda n. 2 dell'archivio \"Prova.pro\" non era "
                             "stata scritta per intero ed è stata annullata: la scheda è tornata com'era prima "
                             "della modifica."));
    // Once only.
    EXPECT_EQ(a.Count(), 3);
    EXPECT_EQ(ui().shown.size(), 1u);
}

TEST_F(ArchiveTest, OverwriteWithoutItsRollbackFileTouchesNothing)
{
    Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    for (const char *nome : {"uno", "due"})
        a.Append(prova(QString::fromLatin1(nome)));
    const QByteArray before = ReadBytes(a.Path());
    const QString ripristino = a.Path() + QStringLiteral(".ripristino");
    // The rollback file cannot be written whole, or not at all.
    for (const qint64 parte : {0, 10}) {
        FailWrites(0, parte);
        EXPECT_THROW(a.Overwrite(1, prova(QStringLiteral("NUOVO"))), EInOutError) << parte;
        FailWrites(-1, 0);
        EXPECT_EQ(ReadBytes(a.Path()), before) << parte;
        EXPECT_FALSE(QFile::exists(ripristino)) << parte;
    }
    // A rollback file cut short by a stop before the overwrite began is dropped.
    WriteBytes(ripristino, QByteArray("TRVRIP1\n\x02\0\0\0", 12));
    EXPECT_EQ(a.Read(2).Nome.get(), QStringLiteral("due"));
    EXPECT_FALSE(QFile::exists(ripristino));
    EXPECT_EQ(ReadBytes(a.Path()), before);
    EXPECT_TRUE(ui().shown.empty());
}

// The writes wait in a child process, ended if it still waits after a minute:
// a wait that lost its bound fails the test instead of holding it. The archive
// stays held until then, so that writes that waited for it to be let go would
// not give up.
TEST_F(ArchiveTest, WriteWaitsForAnotherWorkstationOnlyAWhile)
{
    Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    a.Append(prova(QStringLiteral("uno")));
    const QByteArray before = ReadBytes(a.Path());
    // Another workstation stopped while it holds the archive.
    const qint64 figlio = HoldInChild(a.Path(), kTenutaLunga);
    QElapsedTimer tempo;
    tempo.start();
    const auto messaggi = RunInChildWithin(60000, [&] {
        SetLockWait(300);
        return Esiti({[&] { a.Append(prova(QStringLiteral("due"))); },
                      [&] { a.Overwrite(1, prova(QStringLiteral("NUOVO"))); }},
                     QStringLiteral("written while held"));
    });
    const qint64 durata = tempo.elapsed();
    StopChild(figlio);
    ASSERT_TRUE(messaggi) << "the writes still waited after " << durata << " ms";
    ASSERT_EQ(messaggi->size(), 2);
    for (const QString &m : *messaggi)
        EXPECT_TRUE(m.startsWith(QStringLiteral("Attenzione: l'archivio è in uso da un'altra postazione di lavoro")))
            << m.toStdString();
    EXPECT_EQ(ReadBytes(a.Path()), before);
    // The hold ends with its process.
    a.Overwrite(1, prova(QStringLiteral("NUOVO")));
    EXPECT_EQ(a.Read(1).Nome.get(), QStringLiteral("NUOVO"));
    // An ordinary failure keeps the ordinary message.
    EXPECT_EQ(ErroreArchivio(EInOutError("x")), ErroreArchivio());
}

TEST_F(ArchiveTest, ChangesOfOneRecordByTwoProcessesAreAllKept)
{
    Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    TRecProva r = prova(QStringLiteral("0"));
    a.Append(r);
    // Each process adds one to the number in the record, a hundred times, on a
    // slow folder: without a hold between reading and writing, some are lost.
    constexpr int kPerProcesso = 100;
    SetWriteLatency(300);
    std::vector<qint64> figli;
    for (int p = 0; p < 2; ++p)
        figli.push_back(StartChild([&] {
            for (int i = 0; i < kPerProcesso; ++i)
                a.Modify(1, [](TRecProva &s) {
                    s.Nome = QString::number(s.Nome.get().toInt() + 1);
                    return true;
                });
            return 0;
        }));
    SetWriteLatency(0);
    for (const qint64 figlio : figli)
        ASSERT_EQ(WaitChild(figlio), 0);
    EXPECT_EQ(a.Read(1).Nome.get(), QString::number(2 * kPerProcesso));
    // Nothing is written when the change is refused.
    const QByteArray before = ReadBytes(a.Path());
    a.Modify(1, [](TRecProva &s) {
        s.Nome = QStringLiteral("X");
        return false;
    });
    EXPECT_EQ(ReadBytes(a.Path()), before);
}

namespace {

// Three records, the second changed while the disk fills: torn, its rollback
// file left whole.
QByteArray StrappaSeconda(const Archive<TRecProva> &a)
{
    for (const char *nome : {"uno", "due", "tre"})
        a.Append(prova(QString::fromLatin1(nome)));
    const QByteArray prima = ReadBytes(a.Path());
    FailWrites(1, 7);
    EXPECT_THROW(a.Overwrite(2, prova(QStringLiteral("NUOVO"), false)), EInOutError);
    FailWrites(-1, 0);
    return prima;
}

} // namespace

// A rollback file of full length whose check fails is neither played back nor
// dropped: it is kept as a copy beside the archive, an earlier copy never
// written over, and the user is told which record may be damaged and where the copy is.
TEST_F(ArchiveTest, DamagedRollbackFileIsKeptAsACopyAndTold)
{
    const QString ripristino = path(QStringLiteral("Prova.pro.ripristino"));
    struct Caso {
        const char *dove;
        int byte; // from the start, or from the end when negative
        char maschera;
        bool copiaPrecedente;
        const char *scheda; // as the warning names it
    };
    // The record number is the first byte after the signature: 2 becomes 9 or
    // 0, records this archive of 3 does not have, or 3 or 1, records it has,
    // and the warning names none; nor when the number's own check is damaged.
    for (const Caso &c : {Caso{"old bytes", 20, 0x20, false, "della scheda n. 2"},
                          Caso{"checksum", -1, 0x20, true, "della scheda n. 2"},
                          Caso{"signature", 0, 0x20, false, "della scheda n. 2"},
                          Caso{"record number 9", 8, 0x0B, false, "di una scheda"},
                          Caso{"record number 0", 8, 0x02, false, "di una scheda"},
                          Caso{"record number 3", 8, 0x01, false, "di una scheda"},
                          Caso{"record number 1", 8, 0x03, false, "di una scheda"},
                          Caso{"record number's check", 13, 0x10, false, "di una scheda"}}) {
        SCOPED_TRACE(c.dove);
        QFile::remove(path(QStringLiteral("Prova.pro")));
        for (const QString &copia : {ripristino + QStringLiteral(".danneggiato"), ripristino + QStringLiteral(".danneggiato2")})
            QFile::remove(copia);
        const Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
        StrappaSeconda(a);
        const QByteArray strappato = ReadBytes(a.Path());
        QByteArray danneggiato = ReadBytes(ripristino);
        ASSERT_FALSE(danneggiato.isEmpty());
        danneggiato[c.byte >= 0 ? c.byte : danneggiato.size() + c.byte] ^= c.maschera;
        WriteBytes(ripristino, danneggiato);
        if (c.copiaPrecedente)
            WriteBytes(ripristino + QStringLiteral(".danneggiato"), "earlier");
        const QString copia = ripristino + (c.copiaPrecedente ? QStringLiteral(".danneggiato2") : QStringLiteral(".danneggiato"));
        ui().clear();

        EXPECT_EQ(a.Count(), 3);
        EXPECT_EQ(ReadBytes(a.Path()), strappato); // nothing put back from a file that fails its check
        EXPECT_FALSE(QFile::exists(ripristino));
        EXPECT_EQ(ReadBytes(copia), danneggiato);
        if (c.copiaPrecedente) {
            EXPECT_EQ(ReadBytes(ripristino + QStringLiteral(".danneggiato")), QByteArray("earlier"));
        }
        ASSERT_EQ(ui().texts(QStringLiteral("warning")).size(), 1);
        EXPECT_EQ(ui().texts(QStringLiteral("warning"))[0],
                  QStringLiteral("Attenzione: l'ultima modifica %1 dell'archivio \"Prova.pro\" potrebbe "
                                 "non essere stata scritta per intero e il file che permetteva di annullarla è "
                                 "danneggiato: la scheda potrebbe essere danneggiata.\n\r\n\rUna copia di quel file "
                                 "è stata conservata in %2.")
                      .arg(QString::fromLatin1(c.scheda), copia));
        // Once only.
        a.Read(1);
        EXPECT_EQ(ui().shown.size(), 1u);
    }
}

// A rollback file of the earlier layout (the record size where the number's
// check is now, one checksum over all) is played back when whole. Its number
// has no check of its own: damaged anywhere, it names no record and nothing is
// put back.
TEST_F(ArchiveTest, RollbackFileOfTheEarlierLayoutIsPlayedBackOnlyWhole)
{
    const QString ripristino = path(QStringLiteral("Prova.pro.ripristino"));
    struct Caso {
        const char *dove;
        int byte; // -1: whole
        char maschera;
    };
    for (const Caso &c : {Caso{"whole", -1, 0}, Caso{"record number 3", 8, 0x01}, Caso{"record number 1", 8, 0x03},
                          Caso{"old bytes", 20, 0x20}, Caso{"record size", 12, 0x01}}) {
        SCOPED_TRACE(c.dove);
        QFile::remove(path(QStringLiteral("Prova.pro")));
        QFile::remove(ripristino + QStringLiteral(".danneggiato"));
        const Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
        const QByteArray prima = StrappaSeconda(a);
        const QByteArray strappato = ReadBytes(a.Path());
        QByteArray precedente("TRVRIP1\n\x02\0\0\0\x11\0\0\0", 16);
        precedente += prima.mid(17, 17);
        precedente += QCryptographicHash::hash(precedente, QCryptographicHash::Sha1);
        ASSERT_EQ(precedente.size(), ReadBytes(ripristino).size());
        if (c.byte >= 0)
            precedente[c.byte] ^= c.maschera;
        WriteBytes(ripristino, precedente);
        ui().clear();

        EXPECT_EQ(a.Count(), 3);
        EXPECT_FALSE(QFile::exists(ripristino));
        ASSERT_EQ(ui().texts(QStringLiteral("warning")).size(), 1);
        const QString avviso = ui().texts(QStringLiteral("warning"))[0];
        if (c.byte < 0) {
            EXPECT_EQ(ReadBytes(a.Path()), prima);
            EXPECT_TRUE(avviso.startsWith(QStringLiteral("Attenzione: l'ultima modifica della scheda n. 2 ")));
        } else {
            EXPECT_EQ(ReadBytes(a.Path()), strappato);
            EXPECT_TRUE(avviso.startsWith(QStringLiteral("Attenzione: l'ultima modifica di una scheda ")));
            EXPECT_EQ(ReadBytes(ripristino + QStringLiteral(".danneggiato")), precedente);
        }
    }
}

// Where files can be created but not removed, a rollback file whose write is
// over is emptied in place, and an empty one is neither played back nor an
// obstacle: changes, appends and readings go on, and a torn record is still
// put back once.
TEST_F(ArchiveTest, FolderWhereFilesCannotBeRemovedKeepsWorking)
{
    const Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    const QString ripristino = a.Path() + QStringLiteral(".ripristino");
    const CartellaSenzaRimozioni cartella(m_dir->path());
    const QByteArray prima = StrappaSeconda(a);
    ui().clear();
    EXPECT_EQ(a.Read(2).Nome.get(), QStringLiteral("due"));
    EXPECT_EQ(ReadBytes(a.Path()), prima);
    EXPECT_EQ(ui().texts(QStringLiteral("warning")).size(), 1);
    EXPECT_EQ(QFileInfo(ripristino).size(), 0);

    for (int i = 1; i <= 3; ++i) {
        a.Overwrite(i, prova(QStringLiteral("N%1").arg(i)));
        EXPECT_EQ(QFileInfo(ripristino).size(), 0) << i;
    }
    a.Modify(1, [](TRecProva &r) {
        r.Nome = QStringLiteral("M1");
        return true;
    });
    EXPECT_EQ(a.Append(prova(QStringLiteral("quattro"))), 4);
    const auto tutti = a.ReadAll();
    ASSERT_EQ(tutti.size(), 4u);
    EXPECT_EQ(tutti[0].Nome.get(), QStringLiteral("M1"));
    EXPECT_EQ(tutti[2].Nome.get(), QStringLiteral("N3"));
    EXPECT_EQ(ui().shown.size(), 1u);
}

// A write that finds the disk full or the quota used up says so, whether the
// write itself fails or, as on a copy-on-write disk, the sync after it; the
// file keeps what it had. Another failure keeps the ordinary message.
TEST_F(ArchiveTest, FullDiskIsToldAsAFullDisk)
{
    const Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    a.Append(prova(QStringLiteral("uno")));
    const QString ini = path(QStringLiteral("Trivanta.ini"));
    IniFile(ini).WriteString(QStringLiteral("Ditta"), QStringLiteral("Nome"), QStringLiteral("Prima"));
    const QByteArray archivio = ReadBytes(a.Path());
    const QByteArray impostazioni = ReadBytes(ini);
    const QString pienoArchivio = QStringLiteral("Attenzione: il disco è pieno e non è stato salvato nulla.\n\r\n\r"
                                                 "Liberare spazio sul disco e riprovare.");
    const QString pienoFile = QStringLiteral("Attenzione: il disco è pieno: impossibile scrivere il file ") + ini
                              + QStringLiteral(". Liberare spazio sul disco e riprovare.");
    struct Caso {
        int errore;
        bool sync;
        bool pieno;
    };
    for (const Caso &c : {Caso{ENOSPC, false, true}, Caso{EDQUOT, false, true}, Caso{ENOSPC, true, true},
                          Caso{EDQUOT, true, true}, Caso{EIO, false, false}}) {
        SCOPED_TRACE(std::to_string(c.errore) + (c.sync ? " at the sync" : " at the write"));
        const auto guasto = [&](bool attivo) {
            if (c.sync)
                FailSyncs(attivo ? c.errore : 0);
            else
                FailWrites(attivo ? 0 : -1, 3, c.errore);
        };
        std::vector<std::function<void()>> scritture{[&] { a.Overwrite(1, prova(QStringLiteral("NUOVO"))); }};
        if (!c.sync) // an append is not synced
            scritture.push_back([&] { a.Append(prova(QStringLiteral("due"))); });
        for (const auto &scrivi : scritture) {
            guasto(true);
            try {
                scrivi();
                ADD_FAILURE() << "written on a full disk";
            } catch (const EInOutError &e) {
                EXPECT_EQ(ErroreArchivio(e), c.pieno ? pienoArchivio : ErroreArchivio());
            }
            guasto(false);
            EXPECT_EQ(ReadBytes(a.Path()), archivio);
        }
        guasto(true);
        try {
            IniFile(ini).WriteString(QStringLiteral("Ditta"), QStringLiteral("Nome"), QStringLiteral("Dopo"));
            ADD_FAILURE() << "settings written on a full disk";
        } catch (const EInOutError &e) {
            EXPECT_EQ(ErroreScrittura(ini, e), c.pieno ? pienoFile : ErroreScrittura(ini));
        }
        guasto(false);
        EXPECT_EQ(ReadBytes(ini), impostazioni);
    }
}

// A change left half done that must be put back on a full disk (the write or,
// on a copy-on-write disk, its sync fails) says that the disk is full, to a
// reading and to a write alike, and nothing is lost: once there is room the
// record is put back, once.
TEST_F(ArchiveTest, PuttingBackOnAFullDiskIsToldAsAFullDisk)
{
    const Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    const QByteArray prima = StrappaSeconda(a);
    const QString lettura = QStringLiteral("Attenzione: il disco è pieno e l'archivio non può essere letto finché "
                                           "l'ultima modifica di una sua scheda, rimasta a metà, non è annullata."
                                           "\n\r\n\rLiberare spazio sul disco e riprovare.");
    const QString scrittura = QStringLiteral("Attenzione: il disco è pieno e non è stato salvato nulla.\n\r\n\r"
                                             "Liberare spazio sul disco e riprovare.");
    ui().clear();
    for (const bool sync : {false, true}) {
        SCOPED_TRACE(sync ? "at the sync" : "at the write");
        const std::vector<std::pair<std::function<void()>, QString>> operazioni{
            {[&] { a.Read(1); }, lettura},
            {[&] { a.Count(); }, lettura},
            {[&] { a.ReadAll(); }, lettura},
            {[&] { a.Overwrite(1, prova(QStringLiteral("NUOVO"))); }, scrittura},
            {[&] { a.Append(prova(QStringLiteral("quattro"))); }, scrittura}};
        for (const auto &[operazione, messaggio] : operazioni) {
            const QStringList esito = Esiti({[&] {
                                                if (sync)
                                                    FailSyncs(ENOSPC);
                                                else
                                                    FailWrites(0, 0, ENOSPC);
                                                operazione();
                                            }},
                                            QStringLiteral("went on without putting the record back"));
            FailSyncs(0);
            FailWrites(-1, 0);
            EXPECT_EQ(esito, QStringList{messaggio});
        }
    }
    EXPECT_TRUE(ui().shown.empty());
    EXPECT_EQ(a.Read(2).Nome.get(), QStringLiteral("due"));
    EXPECT_EQ(ReadBytes(a.Path()), prima);
    EXPECT_EQ(ui().texts(QStringLiteral("warning")).size(), 1);
}

// A reading that waits for another workstation (a change of it may be half
// done) and gives up says that the archive is in use, not that nothing was saved.
TEST_F(ArchiveTest, AReadingThatWaitedSaysTheArchiveIsInUse)
{
    const Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    a.Append(prova(QStringLiteral("uno")));
    WriteBytes(a.Path() + QStringLiteral(".ripristino"), "TRVRIP1\n");
    const qint64 figlio = HoldInChild(a.Path(), kTenutaLunga);
    // The readings wait in a child process, ended if it still waits after a minute.
    const auto messaggi = RunInChildWithin(60000, [&] {
        SetLockWait(300);
        return Esiti({[&] { a.Read(1); }, [&] { a.Count(); }, [&] { a.ReadAll(); }},
                     QStringLiteral("read while a change may be half done"));
    });
    StopChild(figlio);
    ASSERT_TRUE(messaggi) << "the readings still waited";
    EXPECT_EQ(*messaggi, QStringList(3, QStringLiteral("Attenzione: l'archivio è in uso da un'altra postazione di "
                                                        "lavoro.\n\r\n\rRiprovare tra qualche istante.")));
    EXPECT_EQ(a.Read(1).Nome.get(), QStringLiteral("uno"));
}

// A hold that waits for another workstation's shows the busy cursor while it
// waits, on the interface's thread only, and takes it away once it gives up.
TEST_F(ArchiveTest, AWaitingHoldShowsTheBusyCursorOnTheInterfacesThreadOnly)
{
    Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    a.Append(prova(QStringLiteral("uno")));
    const qint64 figlio = HoldInChild(a.Path());
    SetLockWait(300);
    const auto scrivi = [&] {
        EXPECT_THROW(a.Append(prova(QStringLiteral("due"))), EArchivioInUso);
    };
    for (const bool sulFiloInterfaccia : {true, false}) {
        // The thread that does not write watches the cursor until the write gives up.
        std::atomic<bool> visto{false}, finito{false};
        const auto guarda = [&] {
            while (!finito)
                if (QGuiApplication::overrideCursor())
                    visto = true;
        };
        std::thread altro(sulFiloInterfaccia ? std::function<void()>(guarda) : [&] {
            scrivi();
            finito = true;
        });
        if (sulFiloInterfaccia) {
            scrivi();
            finito = true;
        } else {
            guarda();
        }
        altro.join();
        EXPECT_EQ(visto, sulFiloInterfaccia) << sulFiloInterfaccia;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << sulFiloInterfaccia;
    }
    StopChild(figlio);
}

// Each thread reads into a buffer it keeps; an archive read from a record of
// another one on the same thread has a buffer of its own, and neither reading
// sees the other's records. Records larger than the kept buffer are whole.
TEST_F(ArchiveTest, AReadingWithinAReadingKeepsItsOwnRecords)
{
    const QString esterno = path(QStringLiteral("Esterno.pro"));
    const QString interno = path(QStringLiteral("Interno.pro"));
    const auto scrivi = [](const QString &file, const QString &prefisso, int count) {
        QByteArray dati;
        for (int i = 1; i <= count; ++i) {
            const TRecProva r = prova(prefisso + QString::number(i));
            dati.append(reinterpret_cast<const char *>(&r), sizeof r);
        }
        WriteBytes(file, dati);
    };
    const int molti = int(2 * kByteLettura / int(sizeof(TRecProva))) + 5;
    scrivi(esterno, QString(), molti);
    scrivi(interno, QStringLiteral("I"), 300);
    int esterni = 0;
    ScorriArchivio(esterno, int(sizeof(TRecProva)), [&](const char *record, int numero) {
        if (numero % 97 == 1) {
            int interni = 0;
            ScorriArchivio(interno, int(sizeof(TRecProva)), [&](const char *r, int n) {
                EXPECT_EQ(VistaScheda<TRecProva>(r).Nome.get(), QStringLiteral("I%1").arg(n));
                ++interni;
            });
            EXPECT_EQ(interni, 300);
        }
        EXPECT_EQ(VistaScheda<TRecProva>(record).Nome.get(), QString::number(numero));
        ++esterni;
    });
    EXPECT_EQ(esterni, molti);
    // A record larger than the buffer each thread keeps.
    const QString grande = path(QStringLiteral("Grande.pro"));
    QByteArray dati;
    for (int i = 0; i < 3; ++i)
        dati.append(QByteArray(kByteLettura + 10, char('a' + i)));
    WriteBytes(grande, dati);
    int visti = 0;
    ScorriArchivio(grande, int(kByteLettura + 10), [&](const char *record, int numero) {
        EXPECT_EQ(QByteArray(record, kByteLettura + 10), QByteArray(kByteLettura + 10, char('a' + numero - 1)));
        ++visti;
    });
    EXPECT_EQ(visti, 3);
}

namespace {

// The resident memory of this process, in bytes.
qint64 Residente()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray riga; !(riga = status.readLine()).isEmpty();)
        if (riga.startsWith("VmRSS:"))
            return riga.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// The page faults of this process so far.
long Fault()
{
    struct rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt;
}

} // namespace

// Whole readings of 12 MB with the program's heap settings, one after the
// other in one program. On a local disk quick reads keep to the thread's
// 256 KB buffer, and so do reads slow only for want of the processor, as on
// a busy machine; from a slow read on, and from the start of every later
// reading, blocks of 8 MB in the one block the program keeps, its pages
// faulted in once. On a network file system blocks of 4 MB of that block
// start at the first read, however quick the reads: what the system reports
// decides, not a time; 8 MB from a read that waited long. Every read waits
// only as each row asks: on a real share the server's own waits would grow
// the blocks of the rows read as on a local disk.
// Under the address sanitizer its shadow memory and the frees it holds back
// are resident too: only the reads are measured there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoriaMisurabile = false;
#else
constexpr bool kMemoriaMisurabile = true;
#endif

// Whether a whole reading on a share took long enough, beyond the waits and
// the processor time its reads were given, for the system to have kept one
// read off the processor past the long wait (6 ms): on a machine that busy
// the reading may rightly grow its blocks, one read fewer.
bool TenutaFermaDalSistema(qint64 ms, int letture, int latenza, int occupato)
{
    return ms - qint64(letture) * (latenza + occupato) / 1000 >= 6;
}

// The nanoseconds the threads of this process have spent ready to run but
// kept off the processor by the system, as it counts them; 0 where it does not.
qint64 AttesaInCoda()
{
    qint64 ns = 0;
    const QString task = QStringLiteral("/proc/self/task");
    for (const QString &t : QDir(task).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(task + u'/' + t + QStringLiteral("/schedstat"));
        if (f.open(QIODevice::ReadOnly))
            ns += f.readAll().split(' ').value(1).toLongLong();
    }
    return ns;
}

// A folder where a file just written is read back from memory: the program's
// folder, unless the system reports its file system as a network one (a FUSE
// mount, say), whose reads each wait for the server; then a folder in memory
// (/dev/shm). Empty where there is neither.
QString CartellaSenzaAttese(const QString &cartella, std::optional<QTemporaryDir> &inMemoria)
{
    const auto inRete = [](const QString &dove) {
        const QString prova = dove + QStringLiteral("/Tipo.pro");
        WriteBytes(prova, "x");
        bool rete = true;
        {
            RandomAccessFile f(prova);
            rete = !f.OpenForReading() || f.InRete();
        }
        QFile::remove(prova);
        return rete;
    };
    SetFileSystemInRete(std::nullopt);
    if (!inRete(cartella))
        return cartella;
    inMemoria.emplace(QStringLiteral("/dev/shm/trivanta-XXXXXX"));
    if (inMemoria->isValid() && !inRete(inMemoria->path()))
        return inMemoria->path();
    return {};
}

TEST_F(ArchiveTest, AWholeReadingTakesFewReadsWhereTheyAreSlowAndKeepsOneBlockForThem)
{
    PrimoUso::AvvioProcesso();
    // Huge pages refused while it runs: the system would otherwise fold the
    // heap's small pages into huge ones whenever it likes, megabytes more resident.
    struct SenzaPagineGrandi {
        SenzaPagineGrandi() { prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0); }
        ~SenzaPagineGrandi() { prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0); }
    } senzaGrandi;
    ASSERT_FALSE(BloccoLetturaLenta::Esiste()) << "a slow reading ran before";
    std::optional<QTemporaryDir> inMemoria;
    const QString cartella = CartellaSenzaAttese(m_dir->path(), inMemoria);
    if (cartella.isEmpty())
        GTEST_SKIP() << "no folder here is on a local file system";
    constexpr int kScheda = 1024, kSchede = 12 * 1024;
    constexpr qint64 kMB = 1 << 20;
    const QString file = cartella + QStringLiteral("/Intero.pro");
    {
        QByteArray dati(qsizetype(kScheda) * kSchede, Qt::Uninitialized);
        for (int i = 0; i < kSchede; ++i)
            std::memset(dati.data() + qsizetype(i) * kScheda, 'a' + i % 26, kScheda);
        WriteBytes(file, dati);
    }
    struct Caso {
        const char *nome;
        bool rete; // the file system reports a network one
        bool daCapo; // the program's block given back first, as in a new program
        int latenza; // microseconds a read waits, from the first
        int occupato; // microseconds a read keeps the processor
        int letture;
        // The most resident memory the reading takes, at its last record and
        // after it, and the most page faults.
        qint64 massimoDurante, massimoDopo;
        long massimoFault;
        bool tenuto; // the program keeps a block after it
    } const casi[] = {
        {"quick reads", false, false, 0, 0, 48, kMB, kMB / 2, 1000, false},
        {"quick reads on a busy processor", false, false, 0, 3000, 48, kMB, kMB / 2, 1000, false},
        // 256 KB, then 8 MB blocks: the block made and kept.
        {"slow reads", false, false, 5000, 0, 3, 10 * kMB, 9 * kMB, 5000, true},
        // The kept block from the first read, its pages there.
        {"slow reads again", false, false, 5000, 0, 2, kMB, kMB / 2, 300, true},
        {"quick reads, once the program has read slowly", false, false, 0, 0, 2, kMB, kMB / 2, 300, true},
        // 4 MB blocks from the first read, at any speed: 4 MB of the block
        // made and kept.
        {"a share of quick reads", true, true, 0, 0, 3, 6 * kMB, 5 * kMB, 2500, true},
        {"a share at 0.2 ms a read", true, true, 200, 0, 3, 6 * kMB, 5 * kMB, 2500, true},
        {"a share at 1.5 ms a read, the block kept", true, false, 1500, 0, 3, kMB, kMB / 2, 300, true},
        // A read that waits long: 8 MB blocks from the next one, kept.
        {"a share at 20 ms a read", true, true, 20000, 0, 2, 10 * kMB, 9 * kMB, 5000, true},
        {"a share of quick reads, once a read waited long", true, false, 0, 0, 2, kMB, kMB / 2, 300, true},
    };
    bool cresciuto = false;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.daCapo)
            BloccoLetturaLenta::Libera();
        SetFileSystemInRete(c.rete);
        const qint64 prima = Residente(), letture = ReadsDone();
        const long fault = Fault();
        qint64 durante = 0;
        int letti = 0;
        SetReadLatency(c.latenza);
        SetReadBusy(c.occupato);
        QElapsedTimer t;
        t.start();
        ScorriArchivioPerIntero(file, kScheda, [&](const char *record, int numero) {
            if (record[0] != 'a' + (numero - 1) % 26 || record[kScheda - 1] != record[0])
                ADD_FAILURE() << "record " << numero;
            if (numero == kSchede)
                durante = Residente();
            ++letti;
        });
        SetReadLatency(0);
        SetReadBusy(0);
        const qint64 dopo = Residente(), fatte = ReadsDone() - letture;
        const long fatti = Fault() - fault;
        std::printf("[ figures ] %s: %lld reads, %ld faults, %lld ms, resident %+lld KB at the last record, %+lld KB "
                    "after\n",
                    c.nome, fatte, fatti, t.elapsed(), (durante - prima) / 1024, (dopo - prima) / 1024);
        EXPECT_EQ(letti, kSchede);
        // A block grown on a busy machine is kept for the rows after it.
        if (c.daCapo)
            cresciuto = false;
        if (c.rete && c.latenza < 6000
            && (cresciuto || TenutaFermaDalSistema(t.elapsed(), c.letture, c.latenza, c.occupato))) {
            EXPECT_TRUE(fatte == c.letture || fatte == c.letture - 1) << fatte;
            cresciuto = cresciuto || fatte < c.letture;
        } else {
            EXPECT_EQ(fatte, c.letture);
        }
        EXPECT_EQ(BloccoLetturaLenta::Esiste(), c.tenuto);
        if (!kMemoriaMisurabile)
            continue;
        EXPECT_LE(fatti, c.massimoFault);
        EXPECT_LT(durante - prima, c.massimoDurante);
        EXPECT_LT(dopo - prima, c.massimoDopo);
    }
    // An archive that one 256 KB read takes whole, on a share: that read,
    // and no block of 8 MB made for it.
    BloccoLetturaLenta::Libera();
    SetFileSystemInRete(true);
    const QString piccolo = cartella + QStringLiteral("/Piccolo.pro");
    WriteBytes(piccolo, QByteArray(qsizetype(kScheda) * 200, 'p'));
    const qint64 letture = ReadsDone();
    int letti = 0;
    ScorriArchivioPerIntero(piccolo, kScheda, [&](const char *, int) { ++letti; });
    EXPECT_EQ(letti, 200);
    EXPECT_EQ(ReadsDone() - letture, 1);
    EXPECT_FALSE(BloccoLetturaLenta::Esiste());
}

// On a share the first block of a whole reading is as large as the system's
// pages make cheap: 8 MB where it gives huge pages, 4 MB where they are
// refused; a read that waits long makes the next ones 8 MB either way.
TEST_F(ArchiveTest, AWholeReadingOnAShareStartsAsLargeAsThePagesAllow)
{
    constexpr int kScheda = 1024, kSchede = 16 * 1024;
    const QString file = path(QStringLiteral("Rete.pro"));
    WriteBytes(file, QByteArray(qsizetype(kScheda) * kSchede, 'r'));
    SetFileSystemInRete(true);
    struct Caso {
        const char *nome;
        bool grandi; // huge pages allowed
        int latenza, occupato; // microseconds a read waits, and keeps the processor
        int letture;
    } const casi[] = {
        {"huge pages, quick reads", true, 0, 0, 2}, // 8 + 8 MB
        {"small pages, quick reads", false, 0, 0, 4}, // 4 MB at a time
        {"small pages, 20 ms a read", false, 20000, 0, 3}, // 4, then 8 + 4 MB
        // Long, but mostly on the processor: no long wait.
        {"small pages, 0.2 ms a read and 7 ms on the processor", false, 200, 7000, 4},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        prctl(PR_SET_THP_DISABLE, c.grandi ? 0 : 1, 0, 0, 0);
        if (c.grandi && !PagineGrandiConcesse()) {
            std::printf("[ skipped ] %s: the system gives no huge pages\n", c.nome);
            continue;
        }
        ASSERT_EQ(PagineGrandiConcesse(), c.grandi);
        BloccoLetturaLenta::Libera();
        SetReadLatency(c.latenza);
        SetReadBusy(c.occupato);
        const qint64 letture = ReadsDone();
        int letti = 0;
        QElapsedTimer t;
        t.start();
        const qint64 coda = AttesaInCoda();
        ScorriArchivioPerIntero(file, kScheda, [&](const char *record, int) {
            letti += record[0] == 'r' && record[kScheda - 1] == 'r';
        });
        // Held off the processor after a read's short wait, the read waited
        // long as a share's does: one read fewer.
        const bool tenuta = AttesaInCoda() - coda >= 2'000'000;
        SetReadLatency(0);
        SetReadBusy(0);
        EXPECT_EQ(letti, kSchede);
        const qint64 fatte = ReadsDone() - letture;
        if (c.latenza < 6000 && (tenuta || TenutaFermaDalSistema(t.elapsed(), c.letture, c.latenza, c.occupato))) {
            EXPECT_TRUE(fatte == c.letture || fatte == c.letture - 1) << fatte;
        } else {
            EXPECT_EQ(fatte, c.letture);
        }
    }
    prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
}

// What decides the blocks of a whole reading is what the system reports of
// the archive's file system: a network one for NFS, SMB and FUSE mounts,
// which Qt names from the table of mounts.
TEST_F(ArchiveTest, TheFileSystemOfAnArchiveIsAskedOfTheSystem)
{
    const QString file = path(QStringLiteral("Dove.pro"));
    WriteBytes(file, "x");
    RandomAccessFile f(file);
    ASSERT_TRUE(f.OpenForReading());
    const QByteArray tipo = QStorageInfo(file).fileSystemType();
    const bool inRete = tipo.startsWith("nfs") || tipo == "cifs" || tipo.startsWith("smb") || tipo.startsWith("fuse")
                        || tipo == "9p" || tipo == "ceph" || tipo == "afs" || tipo == "coda";
    SCOPED_TRACE(tipo.constData());
    EXPECT_EQ(f.InRete(), inRete);
    struct Caso {
        std::optional<bool> forzato;
        bool atteso;
    } const casi[] = {{true, true}, {false, false}, {std::nullopt, inRete}};
    for (const Caso &c : casi) {
        SetFileSystemInRete(c.forzato);
        EXPECT_EQ(f.InRete(), c.atteso);
    }
}
