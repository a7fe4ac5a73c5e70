// Times the customer export: filling the grid from 10,000 customers, and
// writing "Clienti.xls" from that grid (offscreen, answers scripted).
#include "common/AppDir.h"
#include "common/Archive.h"
#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "platform/FileIo.h"
#include "platform/Form.h"
#include "platform/ScriptedUi.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kClienti = 10000;

void creaArchivio(const QString &path)
{
    std::vector<TRecCliente> tutti;
    for (int i = 0; i < kClienti; ++i) {
        TRecCliente r{};
        for (const auto &f : TRecCliente::Fields())
            f.ref(&r).set(QStringLiteral("%1 %2 & città <€>").arg(f.name).arg(i).left(f.capacity));
        tutti.push_back(r);
    }
    WriteFileAtomic(path, QByteArray(reinterpret_cast<const char *>(tutti.data()),
                                     qsizetype(tutti.size() * sizeof(TRecCliente))));
}

struct Ambiente {
    QTemporaryDir dir;
    ScriptedUiScope ui;
    Ambiente()
    {
        SetAppDir(dir.path());
        creaArchivio(AppDir() + QStringLiteral("Clienti.pro"));
    }
    ~Ambiente() { SetAppDir(QString()); }
};

} // namespace

static void BM_RiempiGrigliaClienti(benchmark::State &state)
{
    Ambiente a;
    TfrmExpClienti dlg;
    for (auto _ : state) {
        dlg.FormShow();
        benchmark::DoNotOptimize(dlg.grdRecords->rowCount());
    }
}
BENCHMARK(BM_RiempiGrigliaClienti)->Unit(benchmark::kMillisecond);

static void BM_EsportaClienti(benchmark::State &state)
{
    Ambiente a;
    TfrmExpClienti dlg;
    dlg.FormShow();
    for (auto _ : state) {
        a.ui->messageAnswers = {mrYes, mrNo};
        dlg.cmdEsportaClick();
        state.PauseTiming();
        a.ui->clear();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(QFileInfo(AppDir() + QStringLiteral("Clienti.xls")).size());
}
BENCHMARK(BM_EsportaClienti)->Unit(benchmark::kMillisecond);
