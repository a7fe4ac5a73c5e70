// Times the fine search over 20,000 fines, from the click on "Cerca" to the
// filled list on screen, without a filter and with one filter.
// The archive is written once into TRIVANTA_BENCH_DIR (default: a folder in the
// system's temporary folder) and kept for the next runs. BM_LetturaMulte reads
// the same file, for the ratio. BM_CercaMultePrimaVolta times the search as the
// first use of a new process, beside a read of the file in that process.
#include "common/storage/AppDir.h"
#include "fines/RecMulta.h"
#include "fines/TrovaMulte.h"
#include "platform/Form.h"
#include "support/ScriptedUi.h"
#include "Supporto.h"
#include "support/FormsProva.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kMulte = 20000;

QString cartella() { return CartellaBench() + QStringLiteral("/multe"); }

void preparaArchivio()
{
    QDir().mkpath(cartella());
    static const char *infrazioni[] = {"Sosta vietata", "Eccesso di velocità", "Semaforo rosso",
                                       "Corsia preferenziale", "Mancata revisione", "Cinture non allacciate"};
    static const char *clienti[] = {"Rossi Mario", "Russo Anna", "Ferrari Luca", "Esposito Sara", "Bianchi Marco",
                                    "Romano Giulia", "Colombo Paolo"};
    static const char *esiti[] = {"Accolto", "Respinto", "In attesa"};
    PreparaFile(cartella() + QStringLiteral("/Multe.pro"), qint64(kMulte) * qint64(sizeof(TRecMulta)),
                [](int i) {
                    TRecMulta r{};
                    r.Ditta = QStringLiteral("Noleggi Sud");
                    r.NumVerb = QStringLiteral("%1/2024").arg(i);
                    r.DataVerb = QStringLiteral("%1/03/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
                    r.EnteVerb = QStringLiteral("Polizia Municipale");
                    r.Cliente = QString::fromUtf8(clienti[i % 7]) + QString::number(i % 991);
                    r.Targa = QStringLiteral("AB%1CD").arg(i % 1000, 3, 10, QLatin1Char('0'));
                    r.Infrazione = QString::fromUtf8(infrazioni[i % 6]);
                    r.Articolo = QString::number(140 + i % 20);
                    r.Esito = QString::fromUtf8(esiti[i % 3]);
                    r.Sospeso = FlagSiNo(i % 4 == 0);
                    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
                },
                kMulte);
}

// A new search dialog, with the customer filter "ross" when asked.
std::unique_ptr<TfrmCercaSchede> ricerca(bool filtro)
{
    auto dlg = std::make_unique<TfrmTrovaMulte>();
    if (filtro)
        dlg->txtCliente->setText(QStringLiteral("ross"));
    return dlg;
}

} // namespace

// range(0): 0 = no filter, 1 = the customer filter "ross".
static void BM_CercaMulte(benchmark::State &state)
{
    preparaArchivio();
    SetAppDir(cartella());
    ScriptedUiScope ui;
    TempoRicerca(state, cartella() + QStringLiteral("/Multe.pro"), [&state] { return ricerca(state.range(0) == 1); });
    SetAppDir(QString());
}
BENCHMARK(BM_CercaMulte)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same search as the first use of a new process.
static void BM_CercaMultePrimaVolta(benchmark::State &state)
{
    preparaArchivio();
    SetAppDir(cartella());
    ScriptedUiScope ui;
    RicercaPrimaVolta(state, QStringLiteral("BM_CercaMultePrimaVolta/%1").arg(state.range(0)),
                      cartella() + QStringLiteral("/Multe.pro"), [&state] { return ricerca(state.range(0) == 1); });
    SetAppDir(QString());
}
BENCHMARK(BM_CercaMultePrimaVolta)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_LetturaMulte(benchmark::State &state)
{
    preparaArchivio();
    TempoLettura(state, cartella() + QStringLiteral("/Multe.pro"));
}
BENCHMARK(BM_LetturaMulte)->Unit(benchmark::kMillisecond);

// Its start-up creates no form: each benchmark makes the forms it times.
const std::vector<FormProva> kFormsProva = {};
