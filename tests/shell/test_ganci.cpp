// Every test starts from the hooks start-up sets, and from the program's own
// where only tests set one, whatever the test before it changed: the tests
// below run in this order, each pair a test that changes them and the next.
#include "common/controls/Moduli.h"
#include "common/forms/NumeroDocumento.h"
#include "common/forms/Registro.h"
#include "common/lists/Scelta.h"
#include "common/messages/ErroriFile.h"
#include "common/storage/Archive.h"
#include "common/storage/Blocco.h"
#include "common/storage/Ripristino.h"
#include "common/storage/Scritture.h"
#include "customers/RecCliente.h"
#include "platform/system/FileIo.h"
#include "platform/system/Memoria.h"
#include "support/TestEnv.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <mutex>

// A record of one number, saved through a register and numbered by year.
#define TRECGANCIO_FIELDS(FIELD, FLAG, ARRAY) FIELD(Numero, 5, "txtNumero")
DECLARE_RECORD(TRecGancio, TRECGANCIO_FIELDS, 6, ARCHIVIO("2026.gnc"))
DEFINE_RECORD_FIELDS(TRecGancio, TRECGANCIO_FIELDS)

namespace {

class GanciTest : public FormsEnv {
protected:
    std::vector<FormProva> Forms() const override { return {}; }
};

// A date the program's picker never hands back unasked.
const QDate kFinta(1901, 1, 1);
// The holds waited for since the first test changed how a wait shows.
int g_attese = 0;

} // namespace

TEST_F(GanciTest, ATestChangesTheHooks)
{
    Guscio g;
    g.scegliData = [](QWidget *, const QString &, const std::optional<QString> &, const QDate &) -> std::optional<QDate> {
        return kFinta;
    };
    ImpostaGuscio(std::move(g));
    SceltaDi<TRecCliente>() = nullptr;
    SetAttesaBlocco([]() -> std::shared_ptr<void> {
        ++g_attese;
        return nullptr;
    });
    EXPECT_EQ(ScegliData(nullptr, QStringLiteral("prova")), kFinta);
}

TEST_F(GanciTest, TheNextFindsThoseStartUpSets)
{
    // The program's date picker, closed without a date.
    QStringList aperti;
    ui().modalScripts.push_back([&](TForm *f) { aperti << QString::fromLatin1(f->metaObject()->className()); });
    EXPECT_EQ(ScegliData(nullptr, QStringLiteral("prova")), std::nullopt);
    EXPECT_EQ(aperti, QStringList{QStringLiteral("TfrmCalendario")});
    // The customer picker.
    EXPECT_NE(SceltaDi<TRecCliente>(), nullptr);
    // A hold waited for shows as start-up says, not as the test before said.
    const QString file = path(QStringLiteral("tenuto.pro"));
    const qint64 figlio = HoldInChild(file);
    ASSERT_GT(figlio, 0);
    RandomAccessFile f(file);
    ASSERT_TRUE(f.Open());
    EXPECT_FALSE(ProvaBloccaFile(f, file, Attesa::AlPiu(std::chrono::milliseconds(50))));
    StopChild(figlio);
    EXPECT_EQ(g_attese, 0);
}

namespace {

// The hooks the first test below set that have run since, by name.
std::mutex g_mutex;
QStringList g_chiamati;
void Chiamato(const char *gancio)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_chiamati << QString::fromLatin1(gancio);
}
bool MaiChiamato(const char *gancio)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    return !g_chiamati.contains(QString::fromLatin1(gancio));
}

// Far longer than the next test may take: a write and a reading slowed down
// as the first test says hold it up for half an hour and more.
constexpr int kLatenza = 2000000000; // microseconds
constexpr qint64 kByteLetti = 3600;  // an hour at one byte a second

// A hook only tests set (or one start-up sets), how the first test changes
// it, and whether the program does what it does without that change, seen
// through what the hook changes. Checked in order: the register's save
// stores the record the rows after it read and write.
struct Gancio {
    const char *nome;
    std::function<void()> cambia;
    std::function<bool()> predefinito;
};

class GanciDiProvaTest : public GanciTest {
protected:
    std::vector<Gancio> ganci()
    {
        const QString file = path(QStringLiteral("prova.bin"));
        const auto aperto = [file] {
            auto f = std::make_unique<RandomAccessFile>(file);
            return f->Open() ? std::move(f) : nullptr;
        };
        // A number saved through a register, then read by its numbering.
        const auto salvato = [this] {
            QWidget scheda;
            auto *numero = new QLineEdit(&scheda);
            numero->setObjectName(QStringLiteral("txtNumero"));
            numero->setText(QStringLiteral("7"));
            auto *posizione = new QLabel(&scheda);
            Registro registro(&scheda, TipoRecord::Di<TRecGancio>(), &TRecGancio::Archivio, posizione);
            ui().clear();
            return registro.Salva() && posizione->text() == QStringLiteral("1");
        };
        const auto numerato = [] {
            NumeriDocumenti numeri(NumerazioneAnnuale(QStringLiteral("ganci"), &TRecGancio::Archivio,
                                                      TipoRecord::Di<TRecGancio>(), QStringLiteral("Numero"),
                                                      QStringLiteral("un gancio"), QStringLiteral("il gancio")));
            return numeri.Leggi(Attesa::DelBlocco()) && numeri.Usato(QStringLiteral("2026"), QStringLiteral("7"));
        };
        return {
            {"write latency, read latency and rate", [] {
                 SetWriteLatency(kLatenza);
                 SetReadLatency(kLatenza);
                 SetReadRate(1);
             },
             [aperto] {
                 // Slowed down as the first test said, these hold the checks up past their bound.
                 const auto f = aperto();
                 const bool scritto = f && f->WriteAt(0, "x", 1) == 1;
                 ThrottleRead(kByteLetti);
                 return scritto;
             }},
            {"times in whole seconds", [] { SetTempiInSecondi(1000000000); },
             [aperto, file] {
                 const auto f = aperto();
                 return f && f->Stato().modificato / 1000000 == QFileInfo(file).lastModified().toMSecsSinceEpoch();
             }},
            {"failing writes", [] { FailWrites(0, 0, EIO); },
             [aperto] {
                 const auto f = aperto();
                 return f && f->WriteAt(0, "abc", 3) == 3;
             }},
            {"failing syncs", [] { FailSyncs(EIO); },
             [aperto] {
                 const auto f = aperto();
                 return f && f->Sync();
             }},
            {"failing removals", [] { FailRemoves(true); },
             [aperto, file] { return aperto() && RemoveFile(file) && !QFile::exists(file); }},
            {"lock wait", [] { SetLockWait(1); }, [] { return Attesa::DelBlocco().Millisecondi() == kAttesaBlocco; }},
            {"area preparation", [] { AreaBlocchi::SetInPreparazione([](bool) { Chiamato("area preparation"); }); },
             [] {
                 // Taking an area waits for the preparation.
                 AreaBlocchi::PreparaInDisparte(4096);
                 AreaBlocchi::Prendi();
                 return MaiChiamato("area preparation");
             }},
            {"hold beside a file",
             [] { BloccoAccanto::SetPrimaDiTenere([](const QString &) { Chiamato("hold beside a file"); }); },
             [file] {
                 { const BloccoAccanto blocco(file); }
                 return MaiChiamato("hold beside a file");
             }},
            {"register save", [] { Registro::SetPrimaDiTenere([] { Chiamato("register save"); }); },
             [salvato] { return salvato() && MaiChiamato("register save"); }},
            {"numbers before reading",
             [] { NumeriDocumenti::SetPrimaDiLeggere([] { Chiamato("numbers before reading"); }); },
             [numerato] { return numerato() && MaiChiamato("numbers before reading"); }},
            {"numbers after reading",
             [] { NumeriDocumenti::SetDopoLettura([] { Chiamato("numbers after reading"); }); },
             [numerato] { return numerato() && MaiChiamato("numbers after reading"); }},
            {"rollback file on disk", [] { SetRipristinoSulDisco([](bool) { Chiamato("rollback file on disk"); }); },
             [] {
                 TRecGancio r;
                 r.Numero = QStringLiteral("8");
                 Archive<TRecGancio>(TRecGancio::Archivio()).Overwrite(1, r);
                 return MaiChiamato("rollback file on disk");
             }},
            {"overwrite held", [] { ArchiveFile::SetTenendoPerScrivere([] { Chiamato("overwrite held"); }); },
             [] {
                 TRecGancio r;
                 r.Numero = QStringLiteral("9");
                 Archive<TRecGancio>(TRecGancio::Archivio()).Overwrite(1, r);
                 return MaiChiamato("overwrite held");
             }},
            // Those start-up sets: a warning shown.
            {"record put back",
             [] { SetAvvisoRipristino([](const Ripristinato &) { Chiamato("record put back"); }); },
             [this] {
                 const Archive<TRecGancio> a(path(QStringLiteral("strappato.gnc")));
                 TRecGancio r;
                 r.Numero = QStringLiteral("8");
                 a.Append(r);
                 // Torn by a full disk: its rollback file written, two bytes of
                 // the record; the next reading puts it back.
                 r.Numero = QStringLiteral("9");
                 FailWrites(1, 2);
                 try {
                     a.Overwrite(1, r);
                 } catch (const EInOutError &) {
                 }
                 FailWrites(-1, 0);
                 ui().clear();
                 return a.Read(1).Numero.get() == QStringLiteral("8")
                        && ui().texts(QStringLiteral("warning")).size() == 1 && MaiChiamato("record put back");
             }},
            {"write not noted",
             [] { SetAvvisoScritture([](const QString &, LogNonScritto) { Chiamato("write not noted"); }); },
             [this] {
                 const QString log = LogScritture(TRecGancio::Archivio());
                 ui().clear();
                 AvvisaLogNonScritto(TRecGancio::Archivio(), LogNonScritto::NonScrivibile);
                 return ui().texts(QStringLiteral("warning"))
                            == QStringList{AvvisoScritture(log, LogNonScritto::NonScrivibile)}
                        && MaiChiamato("write not noted");
             }},
        };
    }
};

} // namespace

TEST_F(GanciDiProvaTest, ATestChangesEveryHook)
{
    for (const Gancio &g : ganci())
        g.cambia();
}

TEST_F(GanciDiProvaTest, TheNextFindsEachAsTheProgramHasIt)
{
    // In a child process, ended if it still runs after half a minute: a write
    // or a reading slowed down as the first test said would hold it.
    const auto cambiati = RunInChildWithin(30000, [this] {
        QStringList nomi;
        for (const Gancio &g : ganci()) {
            bool predefinito = false;
            try {
                predefinito = g.predefinito();
            } catch (const std::exception &) {
            }
            if (!predefinito)
                nomi << QString::fromLatin1(g.nome);
        }
        return nomi;
    });
    ASSERT_TRUE(cambiati) << "a write or a reading still waited as the test before said";
    EXPECT_EQ(*cambiati, QStringList());
}
