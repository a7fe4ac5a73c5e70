// Times the customer export of 10,000 and of 100,000 customers: filling the
// grid when the dialog opens, and writing "Clienti.xls" from that grid
// (answers scripted); BM_LetturaClientiExport reads the same archive,
// for the ratio. Each archive is written once into TRIVANTA_BENCH_DIR and kept.
// BM_ApriEdEsportaClientiPrimaVolta times opening and export as the first use
// of a new process. Peak memory: run one size alone, e.g. --benchmark_filter='/100000$'.
#include "common/storage/AppDir.h"
#include "customers/RecCliente.h"
#include "customers/ExpClienti.h"
#include "platform/Form.h"
#include "support/ScriptedUi.h"
#include "Supporto.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

QString cartella(int clienti) { return CartellaBench() + QStringLiteral("/export-%1").arg(clienti); }
QString archivio(int clienti) { return cartella(clienti) + QStringLiteral("/Clienti.pro"); }

void preparaArchivio(int clienti)
{
    QDir().mkpath(cartella(clienti));
    PreparaFile(archivio(clienti), qint64(clienti) * qint64(sizeof(TRecCliente)),
                [](int i) {
                    TRecCliente r{};
                    for (const auto &f : TRecCliente::Fields())
                        f.ref(&r).set(QStringLiteral("%1 %2 & città <€>").arg(f.name).arg(i).left(f.capacity));
                    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
                },
                clienti);
}

struct Ambiente {
    ScriptedUiScope ui;
    explicit Ambiente(int clienti)
    {
        preparaArchivio(clienti);
        SetAppDir(cartella(clienti));
    }
    ~Ambiente() { SetAppDir(QString()); }
};

} // namespace

static void BM_LetturaClientiExport(benchmark::State &state)
{
    preparaArchivio(int(state.range(0)));
    TempoLettura(state, archivio(int(state.range(0))));
}
BENCHMARK(BM_LetturaClientiExport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Opening the dialog: a new dialog, the whole archive into its grid.
static void BM_RiempiGrigliaClienti(benchmark::State &state)
{
    Ambiente a(int(state.range(0)));
    int righe = 0;
    {
        Cronometro c(state, archivio(int(state.range(0))));
        for (auto _ : state) {
            c.Parti();
            auto dlg = std::make_unique<TfrmExpClienti>();
            dlg->FormShow();
            c.Ferma();
            righe = dlg->grdRecords->rowCount();
        }
    }
    if (righe != state.range(0))
        state.SkipWithError("not every customer in the grid");
}
BENCHMARK(BM_RiempiGrigliaClienti)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The click on the export command: the grid into the file.
static void BM_EsportaClienti(benchmark::State &state)
{
    Ambiente a(int(state.range(0)));
    TfrmExpClienti dlg;
    dlg.FormShow();
    {
        Cronometro c(state, archivio(int(state.range(0))));
        for (auto _ : state) {
            a.ui->messageAnswers = {mrYes, mrNo};
            c.Parti();
            dlg.cmdEsportaClick();
            c.Ferma();
            a.ui->clear();
        }
    }
    state.counters["MB"] = double(QFileInfo(AppDir() + QStringLiteral("Clienti.xls")).size()) / 1e6;
}
BENCHMARK(BM_EsportaClienti)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both, as the user meets them: open the dialog, click export.
static void BM_ApriEdEsportaClienti(benchmark::State &state)
{
    Ambiente a(int(state.range(0)));
    Cronometro c(state, archivio(int(state.range(0))));
    for (auto _ : state) {
        a.ui->messageAnswers = {mrYes, mrNo};
        c.Parti();
        TfrmExpClienti dlg;
        dlg.FormShow();
        dlg.cmdEsportaClick();
        c.Ferma();
        a.ui->clear();
    }
}
BENCHMARK(BM_ApriEdEsportaClienti)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both as the first use of a new process, beside a read of the archive there.
static void BM_ApriEdEsportaClientiPrimaVolta(benchmark::State &state)
{
    Ambiente a(int(state.range(0)));
    TempoPrimaVolta(state, QStringLiteral("BM_ApriEdEsportaClientiPrimaVolta/%1").arg(state.range(0)),
                    archivio(int(state.range(0))), [&a, &state] {
                        // Closed after the timing, as the user closes it.
                        auto dlg = std::make_shared<std::unique_ptr<TfrmExpClienti>>();
                        return [&a, &state, dlg] {
                            *dlg = std::make_unique<TfrmExpClienti>();
                            (*dlg)->FormShow();
                            a.ui->messageAnswers = {mrYes, mrNo};
                            (*dlg)->cmdEsportaClick();
                            if ((*dlg)->grdRecords->rowCount() != state.range(0))
                                qFatal("not every customer in the grid");
                        };
                    });
}
BENCHMARK(BM_ApriEdEsportaClientiPrimaVolta)->Arg(10000)->Arg(100000)->Iterations(3)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
