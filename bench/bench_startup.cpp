// Times the start-up that creates every form of the program (offscreen).
#include "platform/Form.h"
#include "shell/Startup.h"

#include <benchmark/benchmark.h>

static void BM_CreaForms(benchmark::State &state)
{
    for (auto _ : state) {
        CreaForms();
        state.PauseTiming();
        DistruggiForms();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreaForms)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
