// Times opening and closing the planner of 200 vehicles in turn, each year
// fully booked: the load of 366 days at the show and the store at the close.
// Then the open the user waits for, the grid painted: the first
// of the process and the warm ones, beside the read of the planner's file.
#include "common/storage/AppDir.h"
#include "platform/system/FileIo.h"
#include "platform/Form.h"
#include "support/ScriptedUi.h"
#include "planner/ArchivioPlanning.h"
#include "planner/MenuDisponibili.h"
#include "planner/Planning.h"
#include "shell/Startup.h"

#include "Supporto.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

constexpr int kVeicoli = 200;

QString percorso(int v) { return AppDir() + QStringLiteral("Prenotazioni veicolo targa AB%1CD anno 2024.pln").arg(v, 3, 10, QLatin1Char('0')); }

void creaPlanner(int v)
{
    TRecPlanning r;
    r.Veicolo = QStringLiteral("Autovettura");
    r.Marca = QStringLiteral("Fiat");
    r.Modello = QStringLiteral("Panda");
    r.Targa = QStringLiteral("AB%1CD").arg(v, 3, 10, QLatin1Char('0'));
    for (int k = 0; k < 366; ++k)
        r.Giorni[k] = QStringLiteral("Cliente %1 del giorno %2, tel. 333 1234567").arg(v).arg(k + 1);
    WriteFileAtomic(percorso(v), QByteArray(reinterpret_cast<const char *>(&r), qsizetype(sizeof r)));
}

// One open as the user has it: the menu's labels for vehicle v, the show with
// its load, and the events that lay out and paint the window.
void apriPlanner(int v)
{
    frmMenuDisponibili->lblFile->setText(percorso(v));
    frmMenuDisponibili->lblTarga->setText(QStringLiteral("AB%1CD").arg(v, 3, 10, QLatin1Char('0')));
    frmPlanning->Show();
    QApplication::processEvents();
}

void ApriPlanner(benchmark::State &state)
{
    QTemporaryDir dir;
    ScriptedUiScope ui;
    SetAppDir(dir.path());
    CreaForms();
    for (int v = 0; v < 2; ++v)
        creaPlanner(v);
    // The forms made at once leave every widget's polish pending; the program's
    // start-up handles it in its turns, before the planner can be opened.
    QApplication::processEvents();
    int v = 0;
    {
        Cronometro c(state, percorso(0));
        for (auto _ : state) {
            c.Parti();
            apriPlanner(v);
            c.Ferma();
            frmPlanning->Close();
            QApplication::processEvents();
            v = 1 - v;
        }
    }
    if (!ui.ui().shown.empty())
        state.SkipWithError("a planner was not loaded or stored whole");
    DistruggiForms();
    SetAppDir(QString());
}

} // namespace

// First: the first open of the process (run the binary again for more).
static void BM_ApriPlannerPrimoUso(benchmark::State &state) { ApriPlanner(state); }
BENCHMARK(BM_ApriPlannerPrimoUso)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Warm: fully booked planners opened in turn.
static void BM_ApriPlanner(benchmark::State &state) { ApriPlanner(state); }
BENCHMARK(BM_ApriPlanner)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reference: the plain read of a planner's file.
static void BM_LetturaPlanner(benchmark::State &state)
{
    QTemporaryDir dir;
    SetAppDir(dir.path());
    creaPlanner(0);
    TempoLettura(state, percorso(0));
    SetAppDir(QString());
}
BENCHMARK(BM_LetturaPlanner)->Unit(benchmark::kMicrosecond);

static void BM_ApriChiudiPlanner(benchmark::State &state)
{
    QTemporaryDir dir;
    ScriptedUiScope ui;
    SetAppDir(dir.path());
    CreaForms();
    for (int v = 0; v < kVeicoli; ++v)
        creaPlanner(v);
    int prenotati = 0;
    for (auto _ : state) {
        for (int v = 0; v < kVeicoli; ++v) {
            frmMenuDisponibili->lblFile->setText(percorso(v));
            frmMenuDisponibili->lblTarga->setText(QStringLiteral("AB%1CD").arg(v, 3, 10, QLatin1Char('0')));
            frmPlanning->Show();
            prenotati = 0;
            for (QLabel *m : frmPlanning->mem)
                prenotati += !m->text().isEmpty();
            frmPlanning->Close();
        }
    }
    if (prenotati != 366 || !ui.ui().shown.empty())
        state.SkipWithError("a planner was not loaded or stored whole");
    state.counters["per_planner"] = benchmark::Counter(
        double(kVeicoli), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    DistruggiForms();
    SetAppDir(QString());
}
BENCHMARK(BM_ApriChiudiPlanner)->Unit(benchmark::kMillisecond);

// A save and an opening of a year after n stores made to it, one day each:
// their cost must not grow with the stores before them. The stores are made
// once a process, in a folder of their own, and copied for each run.
static void PreparaStore(const QString &path, int n)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> fatti;
    auto &dir = fatti[n];
    const QString nome = QFileInfo(path).fileName();
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        const QString p = dir->path() + u'/' + nome;
        QFile::copy(path, p);
        for (int i = 0; i < n; ++i) {
            TRecPlanning r;
            LetturaPlanning letto;
            LeggiPlanning(p, r, &letto);
            r.Giorni[i % 366] = QStringLiteral("Cliente %1, tel. 333 1234567").arg(i);
            UnisciPlanning(p, r, letto, {}, {});
        }
    }
    for (const QString &s : {QString(), QStringLiteral(".giornale"), QStringLiteral(".blocco")}) {
        QFile::remove(path + s);
        QFile::copy(dir->path() + u'/' + nome + s, path + s);
    }
}

static void BM_SalvaDopoStore(benchmark::State &state)
{
    QTemporaryDir dir;
    SetAppDir(dir.path());
    creaPlanner(0);
    PreparaStore(percorso(0), int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        TRecPlanning r;
        LetturaPlanning letto;
        LeggiPlanning(percorso(0), r, &letto);
        r.Giorni[i % 366] = QStringLiteral("Misura %1").arg(i);
        ++i;
        if (UnisciPlanning(percorso(0), r, letto, {}, {}).esito != EsitoUnione::Scritto)
            state.SkipWithError("not stored");
    }
    SetAppDir(QString());
}
BENCHMARK(BM_SalvaDopoStore)->Arg(10)->Arg(5000)->Unit(benchmark::kMicrosecond);

static void BM_ApriDopoStore(benchmark::State &state)
{
    QTemporaryDir dir;
    SetAppDir(dir.path());
    creaPlanner(0);
    PreparaStore(percorso(0), int(state.range(0)));
    for (auto _ : state) {
        TRecPlanning r;
        LetturaPlanning letto;
        benchmark::DoNotOptimize(LeggiPlanning(percorso(0), r, &letto));
    }
    SetAppDir(QString());
}
BENCHMARK(BM_ApriDopoStore)->Arg(10)->Arg(5000)->Unit(benchmark::kMicrosecond);
